#include "common/desktop_opener.h"
#include "common/help_keys.h"
#include "support/dialog_recorder.h"
#include "support/recording_opener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvane::test::dialogRecorder;
using korvane::test::RecordingOpener;

namespace {

class HelpKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The documents folder follows the home folder on this platform.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(false);
        QCoreApplication::setApplicationVersion(QStringLiteral("2.1.7"));
    }
    void TearDown() override { qputenv("HOME", oldHome); }

    QTemporaryDir home;
    QByteArray oldHome;
    RecordingOpener opener;
    OpenerScope scope{opener};
};

// F1 opens the manual beside the program, Ctrl+F1 the note file, which is created empty first;
// other keys are left to the window.
TEST_F(HelpKeysTest, KeysOpenManualAndNotepad)
{
    const QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    const QKeyEvent ctrlF1(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier);
    const QKeyEvent shiftF1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
    const QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);

    EXPECT_TRUE(HandleHelpKey(f1));
    ASSERT_TRUE(QFile::exists(NotepadPath()) == false);
    EXPECT_TRUE(HandleHelpKey(ctrlF1));
    EXPECT_FALSE(HandleHelpKey(shiftF1));
    EXPECT_FALSE(HandleHelpKey(f2));

    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0].toLocalFile(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/manual.pdf"));
    EXPECT_EQ(opener.opened[1].toLocalFile(), QDir::fromNativeSeparators(NotepadPath()));
    EXPECT_TRUE(NotepadPath().startsWith(QDir::toNativeSeparators(home.path())));
    QFile note(NotepadPath());
    ASSERT_TRUE(note.exists());
    EXPECT_EQ(note.size(), 0);
}

// An existing note file is opened as it is, never emptied.
TEST_F(HelpKeysTest, ExistingNoteFileKeepsItsText)
{
    QFile note(NotepadPath());
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Documents")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("call the supplier");
    note.close();
    EXPECT_TRUE(OpenNotepad());
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), QByteArray("call the supplier"));
}

// The mail and the web page go to the desktop as addresses; the subject is percent-encoded.
TEST_F(HelpKeysTest, MailAndWebPage)
{
    EXPECT_TRUE(SendSupportMail());
    EXPECT_TRUE(OpenWebPage());
    ASSERT_EQ(opener.opened.size(), 2u);
    const QUrl mail = opener.opened[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(mail.toString(QUrl::FullyEncoded)
                    .endsWith(QStringLiteral("?subject=Support%20Request%3AKorvane%20Timetable%202.1.7")))
        << mail.toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(opener.opened[1].scheme(), QStringLiteral("https"));
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// When no program takes the file the user is told which one, as information.
TEST_F(HelpKeysTest, FailureIsReported)
{
    opener.answer = false;
    EXPECT_FALSE(OpenManual());
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains(QStringLiteral("manual.pdf")));
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains(QStringLiteral("mHelpI_Click")));
    EXPECT_EQ(dialogRecorder().messages[0].buttons, QMessageBox::Ok);
}

} // namespace
