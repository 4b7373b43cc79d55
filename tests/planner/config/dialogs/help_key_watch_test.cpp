#include "common/desktop_opener.h"
#include "common/help_keys.h"
#include "config/dialogs/frm_schedule_appearance.h"
#include "config/dialogs/frm_settings.h"
#include "dialog_test_support.h"
#include "support/recording_opener.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

using namespace korvane::test;

namespace {

// The note file is made in the documents folder of a temporary home.
class HelpKeysTest : public ChartDialogTest
{
protected:
    HelpKeysTest() : oldHome(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home.path())); }
    ~HelpKeysTest() override { qputenv("HOME", oldHome); }

    QTemporaryDir home;
    QByteArray oldHome;
    RecordingOpener opener;
    OpenerScope scope{opener};
};

} // namespace

// F1 in any control of a settings dialog opens the manual, Ctrl+F1 the note file; the control
// itself never sees the key.
TEST_F(HelpKeysTest, HelpKeysReachTheHelpFromEveryControl)
{
    frmSettings settingsDialog(chart, settings, store);
    activate(settingsDialog);
    QLineEdit *field = child<QLineEdit>(settingsDialog, "txCoreTimeStart3");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toLocalFile(), QDir::fromNativeSeparators(ManualPath()));

    frmScheduleAppearance appearance(chart);
    activate(appearance);
    QComboBox *list = child<QComboBox>(appearance, "cboBorderStyle");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1].toLocalFile(), QDir::fromNativeSeparators(NotepadPath()));

    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_EQ(opener.opened.size(), 2u);
}
