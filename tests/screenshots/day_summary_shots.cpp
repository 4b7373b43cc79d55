/*
 * Builds one shared workshop timetable and registers screenshots of the day and week summary
 * windows drawn from it. ShotHost fills a chart with styles, rows and appointments, reads them
 * into the item store and answers the iSummaryHost calls that the summary windows make, most of
 * them with no-ops. host() creates that timetable on first use, and both shot builders reuse it,
 * so the two shots show the same appointments. Each builder calls the window's Timer1Tick once
 * before handing it back.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/addon_data.h"
#include "store/items.h"
#include "summaries/summary_host.h"
#include "summaries/frm_day_view.h"
#include "summaries/frm_week_view.h"
#include "timescale/date_time.h"

namespace {

using namespace korvane::screenshots;

// A workshop's week: three bays, one with a style of its own, and appointments that run over
// midnight, span days or carry tasks.
class ShotHost final : public iSummaryHost
{
public:
    // Members are built in declaration order, so m_chart exists before m_store takes it and
    // m_options before it; m_settings comes last, from the finished chart. Moving a declaration
    // above what it takes would hand it an unbuilt object.
    ShotHost()
        : m_ini(scratchFolder() + QStringLiteral("/VIREVI.INI")), m_options(m_ini),
          m_store(m_chart, m_options)
    {
        m_chart.setErrorReports(RE_HIDE);
        m_chart.Styles()->Add(QStringLiteral("Bay"));
        auto style = m_chart.Styles()->Item(QStringLiteral("Bay"));
        style->setBackColor(0x00C0FFFF);
        style->setForeColor(0x00000080);
        m_chart.Rows()->Add(QStringLiteral("R1"), QStringLiteral("Bay 1"));
        // Only the second bay names the Bay style, so the colours set above apply to that row
        // alone.
        m_chart.Rows()->Add(QStringLiteral("R2"), QStringLiteral("Bay 2"), false, true,
                            QStringLiteral("Bay"));
        m_chart.Rows()->Add(QStringLiteral("R3"), QStringLiteral("Paint shop"));
        // Every appointment is placed by day offsets from this day number, so monday + 2 is the
        // day two days later.
        const std::int64_t monday = dayNumberFromCivil(2025, 3, 10);
        add(QStringLiteral("Oil change"), QStringLiteral("R1"), at(monday, 8), at(monday, 9, 30),
            QStringLiteral("Customer waits"), QStringLiteral("Oil\nFilter"));
        add(QStringLiteral("Brakes"), QStringLiteral("R2"), at(monday, 10), at(monday, 12));
        add(QStringLiteral("Repaint door"), QStringLiteral("R3"), at(monday, 14), at(monday + 2, 11),
            QStringLiteral("Dries overnight"));
        // Night test runs from 22:00 on day one to 02:00 on day two and crosses midnight; Repaint
        // door above spans three days.
        add(QStringLiteral("Night test"), QStringLiteral("R1"), at(monday + 1, 22), at(monday + 2, 2));
        // The text is passed empty only to reach the tasks argument.
        add(QStringLiteral("Tyres"), QStringLiteral("R2"), at(monday + 2, 9), at(monday + 2, 9, 45),
            {}, QStringLiteral("Winter set"));
        add(QStringLiteral("Inspection"), QStringLiteral("R1"), at(monday + 4, 13), at(monday + 4, 15));
        add(QStringLiteral("Rally car"), QStringLiteral("R2"), at(monday + 5, 9), at(monday + 5, 17));
        // ReadItems runs after all the adds, so the store reads the complete set from the chart.
        m_store.ReadItems();
        // The timeline starts at 07:00 two days after monday.
        m_chart.mp_SetTimeLineStartRaw(at(monday + 2, 7));
    }

    TavoraChartCtl &AcGt() override { return m_chart; }
    clsItems &Items() override { return m_store; }
    clsIniFile &IniFile() override { return m_ini; }
    clsSettings &Settings() override { return m_settings; }
    // The summary windows get no parent window and a zero date, and the calls that move, print,
    // show or handle help do nothing.
    QWidget *HostWindow() override { return nullptr; }
    void MoveToDate(DateTime) override {}
    [[nodiscard]] DateTime ActDate() const override { return 0; }
    void setActDate(DateTime) override {}
    void ShowDateItem() override {}
    void DoPrint(TavoraChartCtl &, bool, const QString &) override {}
    bool HelpKey(const QKeyEvent &) override { return false; }

private:
    // For example, at(monday, 9, 30) joins the day number with 9:30 and zero seconds.
    static DateTime at(std::int64_t day, int hour, int minute = 0)
    {
        return joinDateTime(day, hour, minute, 0);
    }

    void add(const QString &caption, const QString &row, DateTime start, DateTime end,
             const QString &text = {}, const QString &tasks = {})
    {
        m_chart.GanttItems()->Add(caption, row, start, end);
        // The item at position Count() is the one just added, so text and tag go onto the new
        // appointment.
        auto item = m_chart.GanttItems()->mp_oAt(m_chart.GanttItems()->Count());
        item->setText(text);
        clsAddOnData tag;
        // Tasks go into the tag as the $TASKTX add-on value, built in a fresh clsAddOnData for
        // each item.
        tag.setValue(QStringLiteral("$TASKTX"), tasks);
        item->setTag(tag.AddOnData());
    }

    clsIniFile m_ini;
    clsGeneralOptions m_options;
    TavoraChartCtl m_chart;
    clsItems m_store;
    clsSettings m_settings{m_chart};
};

// Made once and never destroyed: its chart is a widget, which must not outlive the application
// as a static would.
ShotHost &host()
{
    static auto *shared = new ShotHost;
    return *shared;
}

std::unique_ptr<QWidget> dailySummary()
{
    // Both windows take the same host, so they share its chart and store.
    auto window = std::make_unique<frmDayView>(host());
    window->Timer1Tick();
    return window;
}

std::unique_ptr<QWidget> weeklySummary()
{
    auto window = std::make_unique<frmWeekView>(host());
    window->Timer1Tick();
    return window;
}

// The size is what the runner resizes the window to before grabbing it.
const Registration daily{QStringLiteral("daily-summary"), {760, 420}, dailySummary};
const Registration weekly{QStringLiteral("weekly-summary"), {1000, 700}, weeklySummary};

} // namespace
