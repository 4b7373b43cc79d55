#pragma once

#include <QString>
#include <QUrl>

// Hands a file or an address to the desktop's default program for it, never through a command
// line. Tests install a recorder.
class iDesktopOpener
{
public:
    virtual ~iDesktopOpener() = default;
    // A local file or a web or mail address; false when no program took it.
    virtual bool open(const QUrl &target) = 0;
};

// The opener in use; never null. Installing nullptr restores the desktop's own. The caller keeps
// ownership of what it installs.
iDesktopOpener &activeOpener();
void installOpener(iDesktopOpener *opener);

// The number of the platform's "file not found" failure, under which failed openings are reported.
inline constexpr long FileNotFoundError = 53;

// Opens a target with the opener in use; when no program takes it, "Cannot open '<shown>'" is
// reported (information only) under `source`. Whether a program took it.
bool OpenOrReport(const QUrl &target, const QString &shown, const QString &source);

// Installs an opener for its lifetime and restores the desktop's afterwards.
class OpenerScope
{
public:
    explicit OpenerScope(iDesktopOpener &opener) { installOpener(&opener); }
    ~OpenerScope() { installOpener(nullptr); }
    OpenerScope(const OpenerScope &) = delete;
    OpenerScope &operator=(const OpenerScope &) = delete;
};
