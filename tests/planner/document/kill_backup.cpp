// The daily backup that the kill test interrupts. The file calls it makes are counted; at the
// chosen one the process kills itself with SIGKILL, so the folder is left exactly as a crash at
// that point leaves it.
//
//   kill_backup PATH DATE K    back PATH up for DATE (yyyy-MM-dd) keeping 3 days; K 0 backs up
//                              through and prints "operations N", k > 0 kills at the k-th call
#include "counting_file_calls.h"

#include "document/daily_backup.h"
#include "prompts/dialogs.h"

#include <QApplication>
#include <QDate>

#include <iostream>

namespace {

// A message means the backup failed: it goes to the error output, and the program exits 1.
class ReportingDialogs final : public SilentDialogs
{
public:
    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override
    {
        std::cerr << text.toStdString() << std::endl;
        failed = true;
        return SilentDialogs::messageBox(parent, title, text, buttons, icon, defaultButton);
    }
    bool failed = false;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const QDate day = QDate::fromString(arguments[2], Qt::ISODate);
    if (!day.isValid())
        return 2;
    ReportingDialogs dialogs;
    const DialogsScope scope(dialogs);
    korvane::test::armFileCalls(arguments[3].toLong());
    DailyBackup(arguments[1], 3, day);
    std::cout << "operations " << korvane::test::countedFileCalls() << std::endl;
    return dialogs.failed ? 1 : 0;
}
