/*
 * Tests the message helpers: ShowMessage's title and answers, the unattended mode that answers
 * without showing a box, the pause of the main timer while a box is open, and the exception
 * report's text and buttons. Boxes reach the recorder returned by dialogRecorder(), which hands
 * out queued answers and keeps every message it was asked to show. Each test queues the answers it
 * needs before showing anything, and the fixture clears the main timer afterwards.
 */
#include "common/main_timer.h"
#include "common/message.h"
#include "common/process_state.h"
#include "support/dialog_recorder.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using korvane::test::dialogRecorder;

namespace {

class MessageTest : public ::testing::Test
{
protected:
    // The report text ends with the application name and this version, so the expected strings
    // below end in "Korvane Timetable 2.1.7".
    void SetUp() override { QCoreApplication::setApplicationVersion(QStringLiteral("2.1.7")); }
    // The timers these tests install are locals, so the main timer is cleared here to keep a later
    // test from reaching a destroyed QTimer.
    void TearDown() override { setMainTimer(nullptr); }
};

// Hands every dialog on to the recorder, and notes whether the main timer ran while a message
// box was open.
class TimerWatchingDialogs final : public iDialogs
{
public:
    explicit TimerWatchingDialogs(const QTimer &timer) : m_timer(timer) {}
    bool activeWhileOpen = true;

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override
    {
        // Records whether the timer was running at the moment the box opened. The field starts
        // true, so a message that never reaches this method fails the check.
        activeWhileOpen = m_timer.isActive();
        return dialogRecorder().messageBox(parent, title, text, buttons, icon, defaultButton);
    }
    QString openFileName(QWidget *p, const QString &c, const QString &d, const QString &f) override
    {
        return dialogRecorder().openFileName(p, c, d, f);
    }
    SaveFileChoice saveFileChoice(QWidget *p, const QString &c, const QString &d,
                                  const QString &f, const QString &suffix) override
    {
        return dialogRecorder().saveFileChoice(p, c, d, f, suffix);
    }
    std::optional<QColor> chooseColor(QWidget *p, const QColor &c) override
    {
        return dialogRecorder().chooseColor(p, c);
    }
    std::optional<QFont> chooseFont(QWidget *p, const QFont &f) override
    {
        return dialogRecorder().chooseFont(p, f);
    }
    std::optional<int> chooseItem(QWidget *p, const QString &t, const QString &l,
                                  const QStringList &items, int current) override
    {
        return dialogRecorder().chooseItem(p, t, l, items, current);
    }
    std::optional<QString> inputText(QWidget *p, const QString &t, const QString &prompt,
                                     const QString &d) override
    {
        return dialogRecorder().inputText(p, t, prompt, d);
    }

private:
    const QTimer &m_timer;
};

} // namespace

// With no title given, ShowMessage uses the application's title; a fourth argument replaces it.
TEST_F(MessageTest, ShowMessageUsesTheApplicationTitleUnlessOneIsGiven)
{
    auto &recorder = dialogRecorder();
    // The recorder's queued answer is what the first ShowMessage returns, so the call below yields
    // No.
    recorder.answers.push_back(QMessageBox::No);

    EXPECT_EQ(ShowMessage(QStringLiteral("Save changes?"), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::Question),
              QMessageBox::No);
    ShowMessage(QStringLiteral("Done"), QMessageBox::Ok, QMessageBox::NoIcon,
                QStringLiteral("Planner"));

    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Korvane Timetable"));
    EXPECT_EQ(recorder.messages[0].text, QStringLiteral("Save changes?"));
    EXPECT_EQ(recorder.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(recorder.messages[0].icon, QMessageBox::Question);
    EXPECT_EQ(recorder.messages[1].title, QStringLiteral("Planner"));
}

// Ending unattended, no box is shown: each message takes its safe answer, whatever its default,
// which never repeats a step or goes on with a change the user was to confirm.
TEST_F(MessageTest, UnattendedMessagesTakeTheirSafeAnswer)
{
    using B = QMessageBox;
    struct Case {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButton expected;
    };
    const Case cases[] = {
        {B::Ok, B::NoButton, B::Ok},
        {B::Yes | B::No, B::NoButton, B::No},
        {B::Yes | B::No, B::Yes, B::No},
        {B::Yes | B::No | B::Cancel, B::NoButton, B::Cancel},
        {B::Abort | B::Retry | B::Ignore, B::NoButton, B::Abort},
        {B::Retry | B::Cancel, B::Retry, B::Cancel},
    };
    // Clears messages and answers left by earlier tests, so the empty check further down counts
    // only this test's boxes.
    dialogRecorder().reset();
    setUnattended(true);
    for (const Case &c : cases)
        EXPECT_EQ(ShowMessage(QStringLiteral("Question"), c.buttons, B::Question, {},
                              c.defaultButton),
                  c.expected);
    // the chart library's own boxes, which do not go through ShowMessage, are not shown either
    EXPECT_EQ(activeDialogs().messageBox(nullptr, "XML Read Issue", "damaged", B::Ok | B::Cancel,
                                         B::NoIcon, B::Ok),
              B::Cancel);
    // Unattended mode is switched off before the check, so that the last part of this test, and
    // later tests, show boxes again.
    setUnattended(false);
    EXPECT_TRUE(dialogRecorder().messages.empty());

    // once someone is there again, boxes reach the dialogs that were in use
    (void)activeDialogs().messageBox(nullptr, "XML Read Issue", "damaged", B::Ok, B::NoIcon, B::Ok);
    EXPECT_EQ(dialogRecorder().messages.size(), 1u);
}

// The main timer stops while a box is open and afterwards runs again only if it ran before.
TEST_F(MessageTest, ShowMessagePausesTheMainTimer)
{
    // Both starting states are run, because the pause must restore the state it found rather than
    // always start the timer.
    for (const bool running : {true, false}) {
        QTimer timer;
        timer.setInterval(5000);
        if (running)
            timer.start();
        setMainTimer(&timer);
        TimerWatchingDialogs dialogs(timer);
        installDialogs(&dialogs);

        ShowMessage(QStringLiteral("Hello"));

        // Puts the recorder back before `dialogs`, a local, goes out of scope, so no installed
        // pointer outlives it.
        installDialogs(&dialogRecorder());
        EXPECT_FALSE(dialogs.activeWhileOpen) << "running before: " << running;
        EXPECT_EQ(timer.isActive(), running);
    }
}

// A pause whose timer is destroyed while the pause is alive must not touch that timer when it
// ends; the test passes by not crashing.
TEST_F(MessageTest, PauseSurvivesTheTimerGoingAway)
{
    auto timer = std::make_unique<QTimer>();
    timer->start(5000);
    setMainTimer(timer.get());
    {
        // Creating the pause stops the main timer at once, as the next line checks.
        const MainTimerPause pause;
        EXPECT_FALSE(timer->isActive());
        // Destroys the timer while the pause still holds it, so the pause's destructor runs with
        // the timer gone.
        timer.reset();
    }
    SUCCEED();
}

// One row per shape of the report: number formats, the optional line, description and source.
TEST_F(MessageTest, ReportTextFollowsTheHouseFormat)
{
    struct Case {
        ErrorInfo error;
        QString expected;
    };
    // Row one has every field set. In row two the negative number is printed as the 8-digit hex of
    // its 32-bit pattern, and empty description and source leave blank lines. In row three a
    // nonzero second field follows the number after a space, and the Source line is left out.
    const Case cases[] = {
        {{5, 0, QStringLiteral("Invalid call"), QStringLiteral("KorvaneGanttControl.Let X")},
         QStringLiteral("Exception Report:  5  (Sub:Main:Loadfile)\n\n\nDescription: Invalid "
                        "call\nSource:KorvaneGanttControl.Let X\n\nKorvane Timetable 2.1.7")},
        {{-2147221504, 0, {}, {}},
         QStringLiteral("Exception Report:  80040000  (Sub:Main:Loadfile)\n\n\n\n"
                        "Korvane Timetable 2.1.7")},
        {{91, 120, QStringLiteral("Object not set"), {}},
         QStringLiteral("Exception Report:  91 120  (Sub:Main:Loadfile)\n\n\nDescription: "
                        "Object not set\n\nKorvane Timetable 2.1.7")},
    };
    // The second argument is the place shown in parentheses after the number.
    for (const Case &c : cases)
        EXPECT_EQ(ExceptionReportText(c.error, QStringLiteral("Sub:Main:Loadfile")), c.expected);
}

// Critical icon and application title in every case; informationOnly gives Ok alone, retryCancel
// gives Retry and Cancel, and otherwise Abort, Retry and Ignore are offered.
TEST_F(MessageTest, ReportOffersTheButtonsAskedFor)
{
    struct Case {
        bool informationOnly;
        bool retryCancel;
        QMessageBox::StandardButtons buttons;
    };
    const Case cases[] = {
        {true, false, QMessageBox::Ok},
        {false, false, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore},
        {false, true, QMessageBox::Retry | QMessageBox::Cancel},
    };
    auto &recorder = dialogRecorder();
    for (const Case &c : cases) {
        recorder.reset();
        // Retry is queued whatever buttons are offered, so the recorder's answer is returned as it
        // stands.
        recorder.answers.push_back(QMessageBox::Retry);
        EXPECT_EQ(ReportException({1, 0, {}, {}}, QStringLiteral("Sub:X:Y"), c.informationOnly,
                                  c.retryCancel),
                  QMessageBox::Retry);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].buttons, c.buttons);
        EXPECT_EQ(recorder.messages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Korvane Timetable"));
    }
}

// Inside a catch block the report reads the failure itself; a chart error keeps its number,
// description and source, the chain of callers included.
TEST_F(MessageTest, ReportReadsTheFailureBeingHandled)
{
    auto &recorder = dialogRecorder();
    try {
        // PassErrorsOn appends its own name to the chart error's source as it passes the error on,
        // giving "Rows,Sub:clsItems:ItemToArray" in the report.
        PassErrorsOn(QStringLiteral("Sub:clsItems:ItemToArray"), [] {
            throw ChartError(13, QStringLiteral("Type mismatch"), QStringLiteral("Rows"));
        });
    } catch (...) {
        // This overload takes no error and reads the exception now being handled, so it is only
        // called inside a catch block.
        ReportException(QStringLiteral("Sub:clsItems:Add"), true);
    }
    try {
        // An exception that is not a ChartError is reported with number 51 and its what() text as
        // the description.
        throw std::runtime_error("disk on fire");
    } catch (...) {
        ReportException(QStringLiteral("Sub:clsItems:Add"), true);
    }

    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_TRUE(recorder.messages[0].text.startsWith(
        QStringLiteral("Exception Report:  13  (Sub:clsItems:Add)\n\n\nDescription: Type "
                       "mismatch\nSource:Rows,Sub:clsItems:ItemToArray\n")));
    EXPECT_TRUE(recorder.messages[1].text.startsWith(
        QStringLiteral("Exception Report:  51  (Sub:clsItems:Add)\n\n\nDescription: disk on "
                       "fire\n\n")));
}
