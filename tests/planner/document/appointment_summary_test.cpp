/*
 * Checks the summary text of an appointment. Each case adds an item to one row and sets its
 * caption, text, series, picture and tasks. The test then compares AppointmentSummaryText with the
 * expected lines under a UK English locale.
 */
#include "control/tavora_chart_ctl.h"
#include "document/appointment_summary.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/addon_data.h"
#include "timescale/date_time.h"

#include <gtest/gtest.h>

namespace {

// Builds a DateTime from a civil date and a time, with the seconds at zero.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

struct Case {
    const char *what;
    DateTime start;
    DateTime end;
    const char *caption;
    const char *text;
    bool series;
    bool picture;
    const char *tasks;
    const char *expected;
};

} // namespace

// Date and time in the forms of the locale, the duration in whole minutes, then caption, text
// and tasks; "(P) " before "(S) " in front.
TEST(AppointmentSummary, TextFollowsTheDatesAndWhatTheAppointmentHolds)
{
    // Dates and times follow the default locale, so the locale is fixed here for the expectations
    // and reset at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Worked example: 22:00 on the 5th to 02:15 on the 7th is 28 h 15 min, shown as one whole day
    // before T and then 04:15. Midnight to midnight shows the dates only, with no time after T.
    const Case cases[] = {
        {"one day", at(2024, 3, 5, 8), at(2024, 3, 5, 9, 30), "Oil change", "", false, false, "",
         "05-Mar-24\r\n08:00 - 09:30 (01:30)\r\nOil change"},
        {"two days with times", at(2024, 3, 5, 22), at(2024, 3, 7, 2, 15), "", "Body work", false,
         false, "", "05-Mar-24 - 22:00\r\n07-Mar-24 - 02:15 (1T 04:15)\r\nBody work"},
        {"midnight to midnight", at(2024, 3, 5), at(2024, 3, 6), "", "", false, false, "",
         "05-Mar-24 - 06-Mar-24 (1T )"},
        {"series with a picture", at(2024, 3, 5, 8), at(2024, 3, 5, 8, 45), "Tyres", "Winter set",
         true, true, "", "(P) (S) 05-Mar-24\r\n08:00 - 08:45 (00:45)\r\nTyres\r\nWinter set"},
        {"tasks", at(2024, 3, 5, 8), at(2024, 3, 5, 9), "Service", "", false, false,
         "Oil\r\nFilter", "05-Mar-24\r\n08:00 - 09:00 (01:00)\r\nService\r\n---------\r\nOil\r\nFilter"},
    };
    TavoraChartCtl chart;
    chart.Rows()->Add(QStringLiteral("bay1"));
    for (const Case &c : cases) {
        chart.GanttItems()->Add(QString::fromUtf8(c.caption), QStringLiteral("bay1"), c.start, c.end);
        // mp_oAt counts from 1, so position Count is the item just added.
        auto item = chart.GanttItems()->mp_oAt(chart.GanttItems()->Count());
        item->setText(QString::fromUtf8(c.text));
        if (c.series)
            item->setSeriesID(QStringLiteral("{SERIES}"));
        if (c.picture)
            item->setPhotoFile(QStringLiteral("/photos/car.jpg"));
        clsAddOnData tags;
        // The tasks travel as the $TASKTX entry in the item's tag, and they appear under a dashed
        // line only when they are not empty.
        tags.setValue(QStringLiteral("$TASKTX"), QString::fromUtf8(c.tasks));
        item->setTag(tags.AddOnData());
        EXPECT_EQ(AppointmentSummaryText(*item).toStdString(), c.expected) << c.what;
    }
    QLocale::setDefault(QLocale::system());
}
