#pragma once

#include "config/ini_file_access.h"

#include <QString>
#include <QStringList>

// The planner's own reader and writer of INI-style settings files. Section and key names are
// found in any letter case and written in upper case; values are kept exactly as written.
// Settings access never stops the program: a file that is missing, unreadable or not text reads
// as empty, so every value falls back to its default.
class clsIniFile
{
public:
    explicit clsIniFile(QString filename = {}) : m_filename(std::move(filename)) {}

    [[nodiscard]] const QString &Filename() const { return m_filename; }
    void setFilename(const QString &value) { m_filename = value; }

    [[nodiscard]] const IniRetryPolicy &RetryPolicy() const { return m_retry; }
    void setRetryPolicy(const IniRetryPolicy &value) { m_retry = value; }

    [[nodiscard]] QString ReadProfileString(const QString &Section, const QString &KeyName,
                                            const QString &Default) const;
    [[nodiscard]] long ReadProfileInt(const QString &Section, const QString &KeyName,
                                      long Default) const;
    [[nodiscard]] bool ReadProfileBol(const QString &Section, const QString &KeyName,
                                      bool Default) const;
    // The section's lines without surrounding blanks, empty lines and ";" comments.
    [[nodiscard]] QStringList ReadProfileSection(const QString &Section) const;

    bool WriteProfileString(const QString &Section, const QString &KeyName,
                            const QString &KeyValue);
    bool WriteProfileInt(const QString &Section, const QString &KeyName, long KeyValue);
    bool WriteProfileBol(const QString &Section, const QString &KeyName, bool KeyValue);
    bool DeleteProfileSection(const QString &Section);

    // Creates the file's folder when it is missing (a fresh account has no documents folder). A
    // folder that cannot be created is reported once per process; the settings then keep their
    // defaults, and writes fail at once instead of waiting for a file that cannot appear.
    bool EnsureFolder() const;

private:
    // The file's lines; empty (after telling the user) when it cannot be read.
    [[nodiscard]] IniLines readLines() const;
    bool edit(bool createMissing, const std::function<bool(IniLines &)> &change);
    // Moves a damaged file aside, telling the user; true when the edit may be tried again.
    bool replaceDamaged();
    // Shows what went wrong with an edit; true when it succeeded or had nothing to do.
    bool report(IniAccess result) const;

    QString m_filename;
    IniRetryPolicy m_retry;
};
