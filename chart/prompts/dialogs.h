#pragma once

#include "korvane_gantt_export.h"

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// A file chosen in a save dialog and the filter in force when it was chosen. An empty path means
// the user cancelled.
struct SaveFileChoice {
    QString path;
    QString selectedFilter;
};

// Every modal dialog of the library and the program goes through this interface, so that tests
// install a recorder and never block on a window. Qt's own dialogs serve by default.
class KORVANE_GANTT_EXPORT iDialogs
{
public:
    virtual ~iDialogs() = default;

    virtual QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                                   const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::Icon icon,
                                                   QMessageBox::StandardButton defaultButton) = 0;
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    // A save dialog that starts on the first filter, asks before overwriting a file and gives a
    // name typed without a suffix the suffix of the chosen filter, else defaultSuffix, so that
    // the overwrite question is asked for the name the file will have. Callers go through
    // ChooseSaveFileName, which holds the suffix rule for every dialog.
    virtual SaveFileChoice saveFileChoice(QWidget *parent, const QString &caption,
                                          const QString &folder, const QString &filter,
                                          const QString &defaultSuffix) = 0;
    virtual std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;
    // One entry of a list (templates, printers): its index, none when cancelled.
    virtual std::optional<int> chooseItem(QWidget *parent, const QString &title,
                                          const QString &label, const QStringList &items,
                                          int current) = 0;
    // One line of text typed by the user: none when cancelled.
    virtual std::optional<QString> inputText(QWidget *parent, const QString &title,
                                             const QString &prompt,
                                             const QString &defaultText) = 0;
    // Whether someone watches the program's windows. Without anyone, windows that only show
    // how far long work has come are left out.
    [[nodiscard]] virtual bool watched() const { return true; }
};

// Dialogs for a run without a user (command-line commands, helper processes): a message box
// answers its default button (or OK), every other dialog is cancelled. Derive to watch messages.
class KORVANE_GANTT_EXPORT SilentDialogs : public iDialogs
{
public:
    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    SaveFileChoice saveFileChoice(QWidget *, const QString &, const QString &, const QString &,
                                  const QString &) override
    {
        return {};
    }
    std::optional<QColor> chooseColor(QWidget *, const QColor &) override { return {}; }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { return {}; }
    std::optional<int> chooseItem(QWidget *, const QString &, const QString &,
                                  const QStringList &, int) override
    {
        return {};
    }
    std::optional<QString> inputText(QWidget *, const QString &, const QString &,
                                     const QString &) override
    {
        return {};
    }
    [[nodiscard]] bool watched() const override { return false; }
};

// Installs dialogs for its lifetime and restores Qt's dialogs afterwards.
class KORVANE_GANTT_EXPORT DialogsScope
{
public:
    explicit DialogsScope(iDialogs &dialogs);
    ~DialogsScope();
    DialogsScope(const DialogsScope &) = delete;
    DialogsScope &operator=(const DialogsScope &) = delete;
};

// The dialogs in use; never null. Installing nullptr restores Qt's dialogs. The caller keeps
// ownership of what it installs.
KORVANE_GANTT_EXPORT iDialogs &activeDialogs();
// The suffix (without dot) of the first pattern of a name filter such as "Export files (*.csv)";
// empty for a filter without one ("All files (*.*)").
[[nodiscard]] KORVANE_GANTT_EXPORT QString filterSuffix(const QString &nameFilter);
// A name typed without a suffix gets the suffix of the filter chosen with it, or defaultSuffix
// when that filter has none ("All files (*.*)"); a name with a suffix stays as typed.
[[nodiscard]] KORVANE_GANTT_EXPORT QString WithFilterSuffix(const QString &path, const QString &chosenFilter,
                                       const QString &defaultSuffix);
// Asks for a file to write with the dialogs in use (filters in Qt's notation, the first one
// chosen at first) and gives the name its suffix by WithFilterSuffix, the first filter's suffix
// serving as the default. Empty when cancelled.
[[nodiscard]] KORVANE_GANTT_EXPORT QString ChooseSaveFileName(QWidget *parent, const QString &caption,
                                         const QString &folder, const QString &filters);
KORVANE_GANTT_EXPORT void installDialogs(iDialogs *dialogs);
