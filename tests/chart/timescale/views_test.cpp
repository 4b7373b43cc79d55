#include "control/tavora_chart_ctl.h"
#include "timescale/views.h"

#include "qstring_printer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Views of a control that reports through the TavoraError event.
class ViewsTest : public ::testing::Test
{
protected:
    ViewsTest() : spy(&ctl, &TavoraChartCtl::TavoraError)
    {
        ctl.setErrorReports(RE_RAISEEVENT);
        views.mp_SetOwner(&ctl.mp_oModel());
    }

    [[nodiscard]] QString lastError() const
    {
        if (spy.isEmpty())
            return {};
        const auto &args = spy.last();
        return QString::number(args[0].value<long>()) + '|' + args[1].toString() + '|'
               + args[2].toString();
    }

    TavoraChartCtl ctl;
    QSignalSpy spy;
    clsViews views;
};

} // namespace

// A view stores its zoom interval in lower case and derives the next coarser unit from it.
TEST_F(ViewsTest, ZoomIntervalAndHigherInterval)
{
    const auto view = views.Add("WW", 1, "ww", 1, ST_YEAR, ST_QUARTER, "weeks");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ZoomInterval(), "ww");
    EXPECT_EQ(view->mp_sHigherInterval(), "m");
    EXPECT_TRUE(view->Dirty());

    const char *const chain[][2] = {{"s", "n"}, {"n", "h"}, {"H", "d"}, {"d", "ww"}, {"m", "yyyy"},
                                    {"yyyy", "yyyy"}};
    for (const auto &[interval, higher] : chain) {
        view->setZoomInterval(interval);
        EXPECT_EQ(view->mp_sHigherInterval(), higher) << interval;
    }
    view->setZoomInterval("x");
    EXPECT_EQ(view->ZoomInterval(), "x");
    EXPECT_EQ(view->mp_sHigherInterval(), "yyyy");
    EXPECT_EQ(spy.count(), 0);
}

// Keys: numeric or duplicate keys are refused with the view's message and leave the key alone;
// lookups go by position or key with 50000 for every failure.
TEST_F(ViewsTest, KeysAndAddresses)
{
    views.Add("n", 1, "n", 5, ST_MONTH, ST_WEEKDAY, "day");
    views.Add("h", 1, "d", 1, ST_QUARTER, ST_MONTH, "month");
    ASSERT_EQ(views.Count(), 2);

    views.Item("2")->setKey("DAY");
    EXPECT_EQ(lastError(), "50000|Numeric or duplicate View object key|KorvaneGanttControl.clsView.Let Key");
    EXPECT_EQ(views.Item("2")->Key(), "month");

    views.Item("month")->setKey("12");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(views.Item("2")->Key(), "month");

    views.Item("Day")->setKey("DAY");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(views.Item("day")->Index(), 1);

    EXPECT_FALSE(views.Item("3"));
    EXPECT_EQ(lastError(), "50000|View object not found, v_lIndex out of bounds|"
                           "KorvaneGanttControl.clsViews.Get m_oItem");
    views.Remove("weeks");
    EXPECT_EQ(lastError(), "50000|View object not found, invalid key|KorvaneGanttControl.clsViews.Remove");

    // A refused key in Add leaves the new view without a key rather than a stale map entry.
    views.Add("d", 1, "d", 1, ST_MONTH, ST_WEEKDAY, "7");
    EXPECT_EQ(views.Count(), 3);
    EXPECT_EQ(views.Item("3")->Key(), "");
    EXPECT_FALSE(views.mp_oEngine().m_bDoesKeyExist("7"));

    views.Remove("1");
    EXPECT_EQ(views.Item("month")->Index(), 1);
    views.Clear();
    EXPECT_EQ(views.Count(), 0);
}

// Raised errors leave the collection member under its own source.
TEST_F(ViewsTest, RaisedErrorsCarryTheWrapperSource)
{
    ctl.setErrorReports(RE_RAISE);
    try {
        (void)views.Item("");
        FAIL() << "no error raised";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 50000);
        EXPECT_EQ(e.Description, "Invalid View object key, key cannot be an empty string");
        EXPECT_EQ(e.Source, "KorvaneGanttControl.clsViews.Get Item");
    }
}

// Notch definitions match the exact counter, or its multiples with Modulus; Interval 0 with
// Modulus never matches.
TEST_F(ViewsTest, NotchDefinitions)
{
    const auto view = views.Add("h", 1, "h", 1, ST_WEEK, ST_CUSTOM, "hours");
    clsNotches &notches = *view->Notches();
    notches.Add(0, TLT_BIG, true, "d mmm", false, "midnight");
    notches.Add(6, TLT_MEDIUM, false, {}, true);
    notches.Add(0, TLT_SMALL, false, {}, true, "never");
    ASSERT_EQ(notches.Count(), 3);

    struct Case {
        long counter;
        bool exact0;
        bool every6;
        bool modulus0;
    };
    const Case cases[] = {{0, true, true, false}, {6, false, true, false}, {12, false, true, false},
                          {7, false, false, false}, {-6, false, true, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(notches.Item("1")->mp_bMatches(c.counter), c.exact0) << c.counter;
        EXPECT_EQ(notches.Item("2")->mp_bMatches(c.counter), c.every6) << c.counter;
        EXPECT_EQ(notches.Item("never")->mp_bMatches(c.counter), c.modulus0) << c.counter;
    }

    notches.Item("2")->setKey("midnight");
    EXPECT_EQ(lastError(), "50000|Numeric or duplicate Notch object key|KorvaneGanttControl.clsNotch.Let Key");
    notches.Remove("4");
    EXPECT_EQ(lastError(), "50000|Notch object not found, index out of bounds|KorvaneGanttControl.clsNotchs.Remove");
    notches.Remove("midnight");
    EXPECT_EQ(notches.Count(), 2);
    EXPECT_EQ(notches.Item("never")->Index(), 2);
}
