/*
 * Tests how the control reports a failure thrown inside mp_Trap under each ErrorReports mode: a
 * message box, a thrown ChartError, a TavoraError signal, or nothing. Each test makes a trapped
 * member fail and reads the outcome from the dialog recorder, a signal spy or the caught error.
 * One further test covers clearing the selection indices.
 */
#include "control/tavora_chart_ctl.h"
#include "support/dialog_recorder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

// A trapping member under test: validation fails with 50170 inside the trap.
long failingMember(TavoraChartCtl &ctl)
{
    // When the error is not thrown on to the caller, mp_Trap returns 0, and the tests check for
    // that.
    return ctl.mp_Trap(QStringLiteral("Let GridInterval"), [] () -> long {
        throw ChartError(50170, QStringLiteral("Invalid GridInterval"));
    });
}

} // namespace

TEST(ErrorReporter, MessageBoxShowsNumberAndDescriptionTitledWithSource)
{
    TavoraChartCtl ctl;
    ctl.setErrorReports(RE_MSGBOX);
    EXPECT_EQ(failingMember(ctl), 0);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    // The title joins the control's name prefix and the trap's source with a dot; the text is the
    // number, a colon and the description.
    EXPECT_EQ(dialogRecorder().messages[0].title, "KorvaneGanttControl.Let GridInterval");
    EXPECT_EQ(dialogRecorder().messages[0].text, "50170: Invalid GridInterval");
    EXPECT_EQ(dialogRecorder().messages[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::NoIcon);
}

TEST(ErrorReporter, RaiseThrowsNumberWithHelpContextAndNoSourceForOwnNumbers)
{
    TavoraChartCtl ctl;
    ctl.setErrorReports(RE_RAISE);
    try {
        failingMember(ctl);
        FAIL() << "expected a raised error";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 50170);
        EXPECT_EQ(e.HelpContext, 170);
        EXPECT_EQ(e.Description, "Invalid GridInterval");
        // For this number the raised error carries help context 170 and an empty source; the next
        // test shows another number keeping its source and help context 0.
        EXPECT_TRUE(e.Source.isEmpty());
    }
}

TEST(ErrorReporter, RaisedPlatformFailureKeepsItsSource)
{
    TavoraChartCtl ctl;
    ctl.setErrorReports(RE_RAISE);
    try {
        ctl.mp_ReportError(6, QStringLiteral("Overflow"), QStringLiteral("KorvaneGanttControl.Redraw"));
        FAIL() << "expected a raised error";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 6);
        EXPECT_EQ(e.Source, "KorvaneGanttControl.Redraw");
        EXPECT_EQ(e.HelpContext, 0);
    }
}

TEST(ErrorReporter, EventModeEmitsOnceWithTheThreeValues)
{
    TavoraChartCtl ctl;
    ctl.setErrorReports(RE_RAISEEVENT);
    QSignalSpy spy(&ctl, &TavoraChartCtl::TavoraError);
    failingMember(ctl);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<long>(), 50170);
    EXPECT_EQ(spy[0][1].toString(), "Invalid GridInterval");
    EXPECT_EQ(spy[0][2].toString(), "KorvaneGanttControl.Let GridInterval");
    // Event mode reports only through the signal; no message box is recorded.
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// Hide and every value outside the enumeration say nothing; the member returns its empty result.
TEST(ErrorReporter, HideAndOutOfRangeModesAreSilent)
{
    // 4, -1 and 99 lie outside the enumeration and must behave like RE_HIDE.
    for (int mode : {int(RE_HIDE), 4, -1, 99}) {
        TavoraChartCtl ctl;
        ctl.setErrorReports(mode);
        QSignalSpy spy(&ctl, &TavoraChartCtl::TavoraError);
        EXPECT_EQ(failingMember(ctl), 0) << mode;
        EXPECT_EQ(spy.count(), 0) << mode;
        EXPECT_TRUE(dialogRecorder().messages.empty()) << mode;
    }
}

// With raised errors a failure caught by an inner trap reaches the host under the outermost one.
TEST(ErrorReporter, NestedTrapsReportUnderTheOutermostSource)
{
    TavoraChartCtl ctl;
    ctl.setErrorReports(RE_RAISE);
    try {
        ctl.mp_Trap(QStringLiteral("PositionTimeLine"), [&] {
            // The inner trap's source is not what reaches the host. The error surfaces once, under
            // the outer trap's source with the control's prefix.
            ctl.mp_Trap(QStringLiteral("clsRows.Get Item"), [] {
                throw ChartError(6, QStringLiteral("Overflow"));
            });
        });
        FAIL() << "expected a raised error";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 6);
        EXPECT_EQ(e.Source, "KorvaneGanttControl.PositionTimeLine");
    }
}

TEST(ControlBasics, VersionAndSelectionClearing)
{
    TavoraChartCtl ctl;
    EXPECT_EQ(TavoraChartCtl::Version(), "2.1.1");
    ctl.mp_SetSelectedGanttItemIndexRaw(3);
    ctl.mp_SetSelectedRowIndexRaw(2);
    // Both indices were set nonzero through raw members; ClearSelections must bring each back to
    // 0.
    ctl.ClearSelections();
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), 0);
    EXPECT_EQ(ctl.SelectedRowIndex(), 0);
}
