#include "date_item_fixture.h"

#include "editing/date_item_entry.h"
#include "editing/series_rule.h"
#include "support/zone_days.h"
#include "timescale/local_time.h"

#include <gtest/gtest.h>

// Entering appointments on the clock-change days, once per zone: a series keeps its wall-clock
// time, a skipped time moves past the change and the user is told, a task's minutes really pass.

using namespace korvane::test;

namespace {

class ClockChangeEntry : public ZoneDaysFixture<DateItemTest>
{
protected:
    [[nodiscard]] DateTime forward(int hour, int minute = 0) const
    {
        return day(zone.forwardYear, zone.forwardMonth, zone.forwardDay) + hour * Hour
               + minute * Hour / 60;
    }
    [[nodiscard]] QString forwardDate() const
    {
        return QStringLiteral("%1/%2/%3")
            .arg(zone.forwardDay, 2, 10, QLatin1Char('0'))
            .arg(zone.forwardMonth, 2, 10, QLatin1Char('0'))
            .arg(zone.forwardYear);
    }
};

} // namespace

TEST_F(ClockChangeEntry, WeeklySeriesKeepsItsWallClockTime)
{
    const SeriesRequest request{SeriesKind::Weekly, 1, 2, {}, forward(8) - 7, forward(9) - 7};
    const auto dates = SeriesDates(request, {[](DateTime, DateTime) { return true; }, {},
                                             [](DateTime) { return true; }, {}});
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(toSerialSeconds(dates[0].start), toSerialSeconds(forward(8)));
    EXPECT_EQ(toSerialSeconds(dates[1].start), toSerialSeconds(forward(8) + 7));
    // a week across the change is an hour short in real time
    EXPECT_EQ(ElapsedMinutes(request.masterStart, dates[0].start), 7 * 1440 - (zone.changes ? 60 : 0));
}

// The table of what the dialog stores for times typed on the forward day.
TEST_F(ClockChangeEntry, SkippedTimesMovePastTheChange)
{
    struct Case {
        const char *start;
        const char *end;
        DateTime storedStart;
        DateTime storedEnd;
        bool told;
    };
    const bool c = zone.changes;
    const Case cases[] = {
        {"02:30", "05:00", c ? forward(3, 30) : forward(2, 30), forward(5), c},
        {"01:30", "02:30", forward(1, 30), c ? forward(3, 30) : forward(2, 30), c},
        // only the start moves, past the end: the end keeps the length
        {"02:15", "03:00", c ? forward(3, 15) : forward(2, 15), c ? forward(4) : forward(3), c},
        {"01:00", "04:00", forward(1), forward(4), false},
    };
    for (const Case &entry : cases) {
        const auto checked = CheckDateItemEntry({0, forwardDate(), QLatin1String(entry.start),
                                                 forwardDate(), QLatin1String(entry.end),
                                                 QStringLiteral("Appointment")});
        const auto *span = std::get_if<DateItemSpan>(&checked);
        ASSERT_TRUE(span) << entry.start;
        EXPECT_EQ(toSerialSeconds(span->start), toSerialSeconds(entry.storedStart)) << entry.start;
        EXPECT_EQ(toSerialSeconds(span->end), toSerialSeconds(entry.storedEnd)) << entry.start;
        EXPECT_EQ(!span->clockNote.isEmpty(), entry.told) << entry.start;
    }
}

// In the dialog: stored at 03:30, the fields show it, one short message says why.
TEST_F(ClockChangeEntry, DialogTellsTheUser)
{
    open(1);
    setFields(forwardDate(), QStringLiteral("02:30"), forwardDate(), QStringLiteral("05:00"));
    click("cmdOK");
    ASSERT_EQ(chart.GanttItems()->Count(), 1);
    const auto item = chart.GanttItems()->mp_oAt(1);
    EXPECT_EQ(toSerialSeconds(item->StartDate()),
              toSerialSeconds(zone.changes ? forward(3, 30) : forward(2, 30)));
    EXPECT_EQ(line(1)->text(), zone.changes ? QStringLiteral("03:30") : QStringLiteral("02:30"));
    if (!zone.changes) {
        EXPECT_TRUE(dialogRecorder().messages.empty());
        return;
    }
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text,
              forwardDate() + QStringLiteral(" 02:30 did not happen (the clock went forward): 03:30 is used."));
}

// A task's minutes really pass: 90 minutes of oil from 01:30 end at 04:00 when the clock jumps.
TEST_F(ClockChangeEntry, TaskDurationCountsTheRealClock)
{
    open(1);
    setFields(forwardDate(), QStringLiteral("01:30"), {}, {});
    taskEntry(*dialog, QStringLiteral("Oil"))->setCheckState(Qt::Checked);
    EXPECT_EQ(line(3)->text(), zone.changes ? QStringLiteral("04:00") : QStringLiteral("03:00"));
    // unchecked, the end would not be after the start: it stays
    taskEntry(*dialog, QStringLiteral("Oil"))->setCheckState(Qt::Unchecked);
    EXPECT_EQ(line(3)->text(), zone.changes ? QStringLiteral("04:00") : QStringLiteral("03:00"));
}
