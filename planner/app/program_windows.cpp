#include "app/program_windows.h"

#include "app/companion_link.h"
#include "app/date_item_windows.h"
#include "app/resource_windows.h"
#include "common/help_keys.h"
#include "control/tavora_chart_ctl.h"
#include "document/frm_main.h"
#include "document/print_chart.h"
#include "model/rows.h"
#include "summaries/day_summary_window.h"
#include "summaries/frm_day_view.h"
#include "summaries/frm_utilization.h"
#include "summaries/frm_week_view.h"
#include "summaries/list_window.h"
#include "summaries/summary_windows.h"

#include <QAction>

clsProgramWindows::clsProgramWindows(frmMain &main)
    : QObject(&main), m_main(main), m_dateItems(new clsDateItemWindows(main))
{
    new clsResourceWindows(main);
    const frmMain::MainCommands &c = main.commands();
    main.bindCommand(c.newAppointment, [&main] { main.NewAppointmentCommand(); });
    main.bindCommand(c.details, [this] { m_dateItems->ShowDetails(); });
    main.bindCommand(c.utilization, [this] { ShowUtilizationCommand(); });
    main.bindCommand(c.daily, [this] { ShowDailySummaryCommand(); });
    main.bindCommand(c.weekly, [this] { ShowWeeklySummaryCommand(); });
    main.bindCommand(c.table, [this] { ShowListCommand(); });
    main.bindCommand(c.monthlySummary, [this] { MonthlySummaryCommand(); });
    connect(&main, &frmMain::movedToTimePoint, this, &clsProgramWindows::MovedToTimePoint);
    // The list is a window of its own that the main window does not close by ownership alone.
    connect(&main, &frmMain::unloading, this, [this] {
        if (m_list)
            m_list->close();
    });
}

clsProgramWindows::~clsProgramWindows() = default;

frmUtilization *clsProgramWindows::utilization() const
{
    return m_utilization;
}

frmDayView *clsProgramWindows::daySummary() const
{
    return m_daySummary;
}

frmWeekView *clsProgramWindows::weekSummary() const
{
    return m_weekSummary;
}

frmListview *clsProgramWindows::list() const
{
    return m_list;
}

TavoraChartCtl &clsProgramWindows::AcGt()
{
    return m_main.AcGt();
}

clsItems &clsProgramWindows::Items()
{
    return m_main.Items();
}

clsSettings &clsProgramWindows::Settings()
{
    return m_main.Settings();
}

clsIniFile &clsProgramWindows::IniFile()
{
    return m_main.IniFile();
}

QWidget *clsProgramWindows::HostWindow()
{
    return &m_main;
}

void clsProgramWindows::MoveToDate(DateTime date)
{
    m_main.MoveToDate(date);
}

DateTime clsProgramWindows::ActDate() const
{
    return m_main.ActDate();
}

void clsProgramWindows::setActDate(DateTime date)
{
    m_main.setActDate(date);
}

void clsProgramWindows::ShowDateItem()
{
    m_dateItems->ShowDateItem();
}

void clsProgramWindows::DoPrint(TavoraChartCtl &chart, bool fitToWidth, const QString &title)
{
    ::DoPrint(chart, fitToWidth, title);
}

bool clsProgramWindows::HelpKey(const QKeyEvent &event)
{
    return HandleHelpKey(event);
}

bool clsProgramWindows::SetDirty()
{
    return m_main.SetDirty();
}

void clsProgramWindows::AddItem(DateTime start, const QString &rowKey)
{
    m_dateItems->AddItem(start, rowKey);
}

void clsProgramWindows::ShowAppointmentDialog()
{
    m_dateItems->ShowDateItem();
}

void clsProgramWindows::ListClosed()
{
    if (m_list)
        m_list->deleteLater();
    m_list.clear();
}

void clsProgramWindows::ShowUtilizationCommand()
{
    ShowUtilization(*this, m_utilization);
}

void clsProgramWindows::ShowDailySummaryCommand()
{
    ShowDaySummary(*this, m_daySummary);
}

void clsProgramWindows::ShowWeeklySummaryCommand()
{
    ShowDaySummary(*this, m_weekSummary);
}

void clsProgramWindows::ShowListCommand()
{
    if (!m_list)
        m_list = new frmListview(m_main.Items(), *this, m_main.IniFile(),
                                 GridLayoutFiles::Installed(), &m_main);
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
}

void clsProgramWindows::MonthlySummaryCommand()
{
    const long row = m_main.GantRow();
    const auto &rows = m_main.AcGt().Rows();
    if (row < 1 || row > rows->Count())
        return;
    OpenMonthView(*this, rows->mp_oAt(row)->Key());
}

void clsProgramWindows::MovedToTimePoint(DateTime position)
{
    if (m_daySummary)
        m_daySummary->MoveTo(position);
    if (m_weekSummary)
        m_weekSummary->MoveTo(position);
    if (m_utilization)
        m_utilization->MoveTo(position);
}

clsProgramWindows &InstallProgramWindows(frmMain &main)
{
    InstallCompanionLookup(main);
    return *new clsProgramWindows(main);
}
