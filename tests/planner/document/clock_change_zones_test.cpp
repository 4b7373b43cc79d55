#include "chart_events_fixture.h"

#include "common/clock.h"
#include "document/appointment_summary.h"
#include "document/daily_backup.h"
#include "document/old_items.h"
#include "support/zone_days.h"

#include <QStatusBar>
#include <QTimeZone>

// The main window on the clock-change days, once per zone: a drag that ends in the hour the clock
// skips stores the time after the change and says so in the status bar; "today", the daily
// backup and the clean-up of old appointments follow the local calendar day.

using namespace korvane::test;

namespace {

class ClockChangeWindow : public ZoneDaysFixture<ChartEventsTest>
{
protected:
    // A wall-clock time of the forward day (the QDateTime only carries the date and the time).
    [[nodiscard]] QDateTime forward(int hour, int minute = 0) const
    {
        return {QDate(zone.forwardYear, zone.forwardMonth, zone.forwardDay), QTime(hour, minute),
                QTimeZone::utc()};
    }
};

} // namespace

TEST_F(ClockChangeWindow, DrawingIntoTheSkippedHourMovesPastIt)
{
    startEditing();
    chart().PositionTimeLine(dt(forward(0)));
    chart().Redraw();
    drag(at(forward(0, 30)), at(forward(2, 30)));
    ASSERT_EQ(chart().GanttItems()->Count(), 2);
    const auto added = chart().GanttItems()->mp_oAt(2);
    EXPECT_EQ(toSerialSeconds(added->StartDate()), toSerialSeconds(dt(forward(0, 30))));
    EXPECT_EQ(toSerialSeconds(added->EndDate()),
              toSerialSeconds(dt(zone.changes ? forward(3, 30) : forward(2, 30))));
    // the store holds what the chart holds
    const auto &table = window->Items().XArray();
    EXPECT_NEAR(table.Value(1, clsItemTable::ColEndDate).toDouble()
                    + table.Value(1, clsItemTable::ColEndTime).toDouble(),
                added->EndDate(), 1e-6);
    const QString message = window->statusBar()->currentMessage();
    EXPECT_EQ(message.contains(QStringLiteral("02:30 did not happen")), zone.changes)
        << message.toStdString();
}

TEST_F(ClockChangeWindow, ToolTipCountsTheRealTime)
{
    chart().GanttItems()->Add(QStringLiteral("Night"), QStringLiteral("K1"), dt(forward(1)),
                              dt(forward(4)), QStringLiteral("night"));
    EXPECT_TRUE(AppointmentSummaryText(*chart().GanttItems()->Item(QStringLiteral("night")))
                    .contains(zone.changes ? QStringLiteral("(02:00)") : QStringLiteral("(03:00)")));
}

// Each instant of the forward day around midnight and the change: "today" is the local date, and
// the backup and the clean-up limit follow it.
TEST_F(ClockChangeWindow, TodayIsTheLocalCalendarDay)
{
    const QDate day(zone.forwardYear, zone.forwardMonth, zone.forwardDay);
    for (const QTime time : {QTime(0, 0), QTime(1, 59), QTime(3, 0), QTime(23, 59)}) {
        const ClockOverride clock(QDateTime(day, time)); // a local time of that day
        EXPECT_EQ(Today(), day) << time.toString().toStdString();
        EXPECT_EQ(BackupName(QStringLiteral("plan.rcd"), Today()),
                  QStringLiteral("plan.rcd.BACKUP.") + day.toString(Qt::ISODate));
        EXPECT_EQ(OldItemsLimit(Today(), 1), DateTime(dayNumberFromCivil(day.year(), day.month(), day.day())));
    }
}
