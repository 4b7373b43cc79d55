#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// Every modal dialog of the library and the program goes through this interface, so that tests
// install a recorder and never block on a window. Qt's own dialogs serve by default.
class iDialogs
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
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;
};

// The dialogs in use; never null. Installing nullptr restores Qt's dialogs. The caller keeps
// ownership of what it installs.
iDialogs &activeDialogs();
void installDialogs(iDialogs *dialogs);
