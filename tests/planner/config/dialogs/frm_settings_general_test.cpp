#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_settings_general.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "dialog_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QStandardItemModel>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using namespace korvane::test;

namespace {

// The program options in a real settings file of a temporary folder.
class GeneralSettingsTest : public ::testing::Test
{
protected:
    GeneralSettingsTest() { ini.setRetryPolicy({2, std::chrono::milliseconds(0)}); }

    [[nodiscard]] QString stored(const char *section, const char *key) const
    {
        return clsIniFile(path).ReadProfileString(section, key, "absent");
    }

    QTemporaryDir dir;
    QString path = dir.filePath("VIREVI.INI");
    clsIniFile ini{path};
};

} // namespace

TEST_F(GeneralSettingsTest, ShowsTheOptions)
{
    clsGeneralOptions options(ini);
    frmSettingsGeneral dialog(options);
    activate(dialog);
    EXPECT_EQ(dialog.windowTitle(), "General Settings");
    EXPECT_EQ(child<QCheckBox>(dialog, "chkConfirmQuit")->text(), "Ask befor quitting");
    EXPECT_TRUE(child<QCheckBox>(dialog, "chkUseMostRecent")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "txBackupDays")->text(), "10");
    EXPECT_EQ(child<QLineEdit>(dialog, "txBackupDays")->maxLength(), 3);
    auto *list = child<QComboBox>(dialog, "cboInterface");
    ASSERT_EQ(list->count(), 13);
    EXPECT_EQ(list->itemText(0), "-None-");
    EXPECT_EQ(list->itemText(1), "ZENO-WIN");
    EXPECT_EQ(list->currentIndex(), 0);
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->item(1)->isEnabled());
    EXPECT_FALSE(model->item(2)->isEnabled());
    EXPECT_FALSE(model->item(12)->isEnabled());
    EXPECT_FALSE(dialog.osc().Dirty());
    EXPECT_FALSE(QFile::exists(path)) << "showing writes nothing";
}

// Each control, changed and saved with OK, writes its own key.
TEST_F(GeneralSettingsTest, EachControlWritesItsKey)
{
    const struct {
        const char *control;
        const char *section;
        const char *key;
        const char *value;
    } cases[] = {
        {"chkUseMostRecent", "GENERAL", "USEMOSTRECENT", "0"},
        {"chkConfirmDelete", "CONFIRMATIONS", "DELETEDATA", "0"},
        {"chkConfirmQuit", "CONFIRMATIONS", "QUIT", "0"},
        {"chkSaveAuto", "GENERAL", "SAVEAUTO", "0"},
        {"chkConfirmUndo", "CONFIRMATIONS", "UNDO", "0"},
        {"txBackupDays", "GENERAL", "BACKUPDAYS", "25"},
        {"cboInterface", "INTERFACES", "INTERFACEADR", "1"},
    };
    for (const auto &c : cases) {
        QFile::remove(path);
        clsGeneralOptions options(ini);
        frmSettingsGeneral dialog(options);
        activate(dialog);
        QWidget *control = child<QWidget>(dialog, c.control);
        if (auto *check = qobject_cast<QCheckBox *>(control))
            click(check);
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            typeInto(field, "25");
        else
            qobject_cast<QComboBox *>(control)->setCurrentIndex(1);
        click(dialog.osc().cmdOK());
        EXPECT_FALSE(dialog.isVisible()) << c.control;
        EXPECT_EQ(stored(c.section, c.key), c.value) << c.control;
        EXPECT_EQ(clsIniFile(path).ReadProfileSection(c.section).size(), 1) << c.control;
    }
}

// Backup days outside 2 to 100 are refused with the range, nothing is written and the dialog
// stays open.
TEST_F(GeneralSettingsTest, BackupDaysOutsideTheRangeAreRefused)
{
    for (const char *typed : {"1", "101", "0"}) {
        dialogRecorder().reset();
        clsGeneralOptions options(ini);
        frmSettingsGeneral dialog(options);
        activate(dialog);
        click(child<QCheckBox>(dialog, "chkSaveAuto"));
        typeInto(child<QLineEdit>(dialog, "txBackupDays"), typed);
        click(dialog.osc().cmdOK());
        EXPECT_TRUE(dialog.isVisible()) << typed;
        ASSERT_EQ(dialogRecorder().messages.size(), 1u) << typed;
        EXPECT_TRUE(dialogRecorder().messages[0].text.contains("from 2 to 100")) << typed;
        EXPECT_FALSE(QFile::exists(path)) << typed;
        EXPECT_TRUE(options.SaveAuto());
    }
}

// A stored interface without an entry of its own is shown and kept unless the user picks another.
TEST_F(GeneralSettingsTest, UnsupportedInterfaceIsKept)
{
    ini.WriteProfileInt("Interfaces", "InterfaceAdr", 7);
    clsGeneralOptions options(ini);
    frmSettingsGeneral dialog(options);
    activate(dialog);
    EXPECT_EQ(child<QComboBox>(dialog, "cboInterface")->currentIndex(), 7);
    click(child<QCheckBox>(dialog, "chkSaveAuto"));
    click(dialog.osc().cmdOK());
    EXPECT_EQ(options.InterfaceAdr(), 7);
    EXPECT_EQ(stored("Interfaces", "InterfaceAdr"), "7");
}

// A settings file that cannot be rewritten is reported with its path and keeps what it held; the
// dialog still closes and the program goes on with the options set.
TEST_F(GeneralSettingsTest, UnwritableFileIsReportedAndTheProgramGoesOn)
{
    ini.WriteProfileInt("General", "BackupDays", 10);
    clsGeneralOptions options(ini);
    frmSettingsGeneral dialog(options);
    activate(dialog);
    click(child<QCheckBox>(dialog, "chkConfirmQuit"));

    // No file may grow past a few bytes meanwhile: the rewrite fails as on a full or locked disk.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit tiny{4, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    click(dialog.osc().cmdOK());
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(dialog.isVisible());
    ASSERT_FALSE(dialogRecorder().messages.empty());
    EXPECT_EQ(dialogRecorder().messages[0].text, "Error recreating file: " + path);
    EXPECT_FALSE(options.ConfirmQuit());
    EXPECT_EQ(stored("Confirmations", "Quit"), "absent");
    EXPECT_EQ(stored("General", "BackupDays"), "10") << "the file keeps what it held";
}

// A read-only settings file gives the same report at once instead of waiting for it to free up.
TEST_F(GeneralSettingsTest, ReadOnlyFileIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    ini.WriteProfileInt("General", "BackupDays", 10);
    QFile::setPermissions(path, QFile::ReadOwner);
    clsGeneralOptions options(ini);
    frmSettingsGeneral dialog(options);
    activate(dialog);
    click(child<QCheckBox>(dialog, "chkConfirmQuit"));
    click(dialog.osc().cmdOK());
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_FALSE(dialogRecorder().messages.empty());
    EXPECT_EQ(dialogRecorder().messages[0].text, "Error recreating file: " + path);
}
