#pragma once

#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/tasks.h"
#include "store/addon_data.h"
#include "timescale/date_time.h"

#include <QRandomGenerator>
#include <QStringList>

#include <array>

// A timetable as a workshop's real file holds it, for the benchmarks that read whole files:
// `resources` resources with GUID keys, `appointments` appointments spread over the year 2026,
// each with a caption of its own ("Miller - Golf VI service 10482"), a 30 to 60 character text,
// two or three tasks in its add-on data and a GUID key. Repeated short texts would let a reader
// look better than it is, so no two appointments share a caption or a key. The same size gives
// the same file.
namespace WorkshopTimetable {

inline const DateTime YearStart = joinDateTime(dayNumberFromCivil(2026, 1, 1), 0, 0, 0);
constexpr int DaysInYear = 365;

inline const std::array<const char *, 12> Customers{"Miller", "Schneider", "Fischer", "Weber",
                                                    "Meyer", "Wagner", "Becker", "Schulz",
                                                    "Hoffmann", "Koch", "Richter", "Klein"};
inline const std::array<const char *, 8> Models{"Golf VI", "Passat B8", "Polo V", "Octavia III",
                                                "Astra K", "Focus IV", "Corsa F", "A4 Avant"};
inline const std::array<const char *, 6> Services{"service", "inspection", "brakes", "tyres",
                                                  "timing belt", "air conditioning"};
inline const std::array<const char *, 8> Tasks{"Oil change", "Brake pads front", "Brake pads rear",
                                               "Tyre change", "Air filter", "Pollen filter",
                                               "Wiper blades", "Coolant check"};
inline const std::array<const char *, 10> Words{"customer", "waits", "collect", "after", "five",
                                                "call", "before", "replacing", "parts", "noise"};

// A braced upper-case GUID drawn from the generator.
inline QString guid(QRandomGenerator &random)
{
    const auto hex = [&random](int digits) {
        QString text;
        for (int d = 0; d < digits; ++d)
            text += QLatin1Char("0123456789ABCDEF"[random.bounded(16)]);
        return text;
    };
    return QStringLiteral("{%1-%2-%3-%4-%5}").arg(hex(8), hex(4), hex(4), hex(4), hex(12));
}

// 30 to 60 characters of words.
inline QString description(QRandomGenerator &random)
{
    const int length = 30 + random.bounded(31);
    QString text;
    while (text.size() < length)
        text += QLatin1String(Words[random.bounded(int(Words.size()))]) + QLatin1Char(' ');
    return text.left(length).trimmed();
}

inline QString taskData(QRandomGenerator &random)
{
    QStringList texts;
    QStringList ids;
    const int count = 2 + random.bounded(2);
    for (int t = 0; t < count; ++t) {
        const int task = random.bounded(int(Tasks.size()));
        texts << QLatin1String(Tasks[task]);
        ids << QString::number(task + 1);
    }
    clsAddOnData data;
    data.setValue(QLatin1String(AddOnNames::TaskText), texts.join(QStringLiteral("\r\n")));
    data.setValue(QLatin1String(AddOnNames::TaskIds), ids.join(QLatin1Char('\t')));
    return data.AddOnData();
}

// Item i sits on resource i % resources on day i * 365 / appointments of the year, in working
// hours: every day has its share of the appointments, and so has every resource.
inline void fill(TavoraChartCtl &chart, long resources, long appointments)
{
    QRandomGenerator random(quint32(appointments * 7919 + resources));
    FillDefaultContent(chart);
    for (const char *task : Tasks)
        chart.Tasks()->AddNew()->setText(QLatin1String(task));
    QStringList keys;
    for (long r = 1; r <= resources; ++r) {
        keys << guid(random);
        chart.Rows()->Add(keys.back(), QStringLiteral("Bay %1").arg(r), true, true, QStringLiteral("Resources"));
    }
    chart.GanttItems()->BatchModeOn();
    for (long i = 0; i < appointments; ++i) {
        const long day = i * DaysInYear / appointments;
        const DateTime start = YearStart + day + (7 + random.bounded(9)) / 24.0 + random.bounded(4) / 96.0;
        const DateTime end = start + (30 + 15 * random.bounded(15)) / (24.0 * 60);
        const QString caption = QStringLiteral("%1 - %2 %3 %4")
                                    .arg(QLatin1String(Customers[random.bounded(int(Customers.size()))]),
                                         QLatin1String(Models[random.bounded(int(Models.size()))]),
                                         QLatin1String(Services[random.bounded(int(Services.size()))]))
                                    .arg(10000 + i);
        chart.GanttItems()->Add(caption, keys[int(i % resources)], start, end, guid(random),
                                QStringLiteral("Appointment"));
        const auto item = chart.GanttItems()->mp_oAt(chart.GanttItems()->Count());
        item->setText(description(random));
        item->setTag(taskData(random));
    }
    chart.GanttItems()->BatchModeOff();
}

// Writes the timetable as a new file at `path`.
inline void write(const QString &path, long resources, long appointments)
{
    TavoraChartCtl chart;
    chart.InitProperties();
    chart.setAutomaticRedraw(false);
    fill(chart, resources, appointments);
    chart.WriteXML(path + QStringLiteral("|1"));
}

} // namespace WorkshopTimetable
