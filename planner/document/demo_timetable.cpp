/*
 * Builds the demo timetable from two constant tables: four resources, and one working day of eight
 * appointments, each naming its resource by index. FillDemoTimetable starts from the default
 * content, adds one row per resource, then repeats the day on five days in a row from `monday`,
 * with the English day name added to every caption. It ends by placing the time line.
 * WriteDemoTimetable fills a freshly initialised chart this way and writes it out.
 */
#include "document/demo_timetable.h"

#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "timescale/date_time.h"

#include <QDateTime>

#include <array>

namespace {

struct DemoResource {
    const char *key;
    const char *caption;
};

constexpr std::array<DemoResource, 4> Resources{{
    {"BAY1", "Bay 1"},
    {"BAY2", "Bay 2"},
    {"WASH", "Wash bay"},
    {"ANNA", "Anna Bergmann, senior mechanic"},
}};

struct DemoAppointment {
    // Must be 0 to 3: FillDemoTimetable reads Resources[resource] without a bounds check.
    int resource; // index into Resources
    int startHour;
    int startMinute;
    int minutes;
    const char *caption;
    // A style key that FillDefaultContent creates.
    const char *style;
};

// One working day; every day of the week repeats it with the day's name in the captions.
constexpr std::array<DemoAppointment, 8> Day{{
    {0, 8, 0, 90, "Miller - Golf VI service and brake pads", "Appointment"},
    {0, 10, 0, 120, "Brakes", "Appointment"},
    {1, 8, 30, 60, "Tyres", "Appointment"},
    {1, 13, 0, 180, "Inspection", "Fixed-Appointment"},
    {2, 9, 0, 30, "Wash", "Appointment"},
    {2, 14, 0, 45, "Wash and wax", "Fixed-Appointment"},
    {3, 7, 30, 240, "Gearbox", "Appointment"},
    {3, 12, 0, 30, "Lunch", "Break"},
}};

// Offsets 0 to 4, so Monday to Friday when `monday` is a Monday.
constexpr int WorkingDays = 5;

DateTime at(const QDate &day, int hour, int minute)
{
    return fromQDateTime(QDateTime(day, QTime(hour, minute)));
}

} // namespace

void FillDemoTimetable(TavoraChartCtl &chart, const QDate &monday)
{
    FillDefaultContent(chart);
    for (const DemoResource &resource : Resources)
        chart.Rows()->Add(QString::fromLatin1(resource.key), QString::fromLatin1(resource.caption),
                          true, true, QStringLiteral("Resources"));
    for (int offset = 0; offset < WorkingDays; ++offset) {
        const QDate day = monday.addDays(offset);
        // dayOfWeek runs 1 (Monday) to 7, as dayName expects; the English locale keeps captions
        // the same on any system.
        const QString dayName = QLocale(QLocale::English).dayName(day.dayOfWeek());
        for (const DemoAppointment &item : Day) {
            const DateTime start = at(day, item.startHour, item.startMinute);
            // DateTime counts days, so the end adds minutes as a fraction of a day: 90 minutes
            // adds 90 / 1440 = 0.0625. The 24.0 keeps the division in floating point; in integers
            // it would be 0.
            chart.GanttItems()->Add(QString::fromLatin1(item.caption) + QStringLiteral(" (") +
                                        dayName + QLatin1Char(')'),
                                    QString::fromLatin1(Resources[item.resource].key), start,
                                    start + item.minutes / (24.0 * 60), {},
                                    QString::fromLatin1(item.style));
        }
    }
    // 7:00 on the Monday, just before the earliest start of the day, 7:30.
    chart.PositionTimeLine(at(monday, 7, 0));
}

void WriteDemoTimetable(const QString &path, const QDate &monday)
{
    TavoraChartCtl chart;
    chart.InitProperties();
    FillDemoTimetable(chart, monday);
    chart.WriteXML(path + QStringLiteral("|1"));
}
