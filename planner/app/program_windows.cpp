/*
 * Creates and wires the main window's secondary windows: the appointment dialog helper, the host
 * the summaries and list see, the resource windows, and the commands for the utilization, daily,
 * weekly, list and monthly views. Summary windows are held in members handed to the show
 * functions. The list is made here on demand and dropped when it reports closing. Each move of the
 * main window's time point is passed on to any open summary.
 */
#include "app/program_windows.h"

#include "app/companion_link.h"
#include "app/date_item_windows.h"
#include "app/main_window_host.h"
#include "app/resource_windows.h"
#include "control/tavora_chart_ctl.h"
#include "document/frm_main.h"
#include "model/rows.h"
#include "summaries/day_summary_window.h"
#include "summaries/frm_day_view.h"
#include "summaries/frm_utilization.h"
#include "summaries/frm_week_view.h"
#include "summaries/list_window.h"
#include "summaries/summary_windows.h"

#include <QAction>

// m_host is given *m_dateItems, so m_dateItems must already be built when m_host is constructed.
clsProgramWindows::clsProgramWindows(frmMain &main)
    : QObject(&main), m_main(main), m_dateItems(new clsDateItemWindows(main)),
      m_host(new clsMainWindowHost(main, *m_dateItems, this))
{
    // No pointer is kept; nothing here uses the resource windows again.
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
    // The next "&Table" command opens a new list.
    connect(m_host, &clsMainWindowHost::listClosed, this, [this] {
        // Deletion waits for the event loop, while clear() drops the pointer at once, so a
        // "&Table" command before then builds a new list.
        if (m_list)
            m_list->deleteLater();
        m_list.clear();
    });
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

void clsProgramWindows::ShowUtilizationCommand()
{
    ShowUtilization(*m_host, m_utilization);
}

void clsProgramWindows::ShowDailySummaryCommand()
{
    ShowDaySummary(*m_host, m_daySummary);
}

void clsProgramWindows::ShowWeeklySummaryCommand()
{
    // The weekly summary goes through the same ShowDaySummary as the daily one, with its own
    // member.
    ShowDaySummary(*m_host, m_weekSummary);
}

void clsProgramWindows::ShowListCommand()
{
    // A list is built only when none is held; later commands just bring the existing one to the
    // front.
    if (!m_list)
        m_list = new frmListview(m_main.Items(), *m_host, m_main.IniFile(),
                                 GridLayoutFiles::Installed(), &m_main);
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
}

void clsProgramWindows::MonthlySummaryCommand()
{
    const long row = m_main.GantRow();
    const auto &rows = m_main.AcGt().Rows();
    // Rows are 1-based; with no valid current row, such as 0, the command does nothing.
    if (row < 1 || row > rows->Count())
        return;
    OpenMonthView(*m_host, rows->mp_oAt(row)->Key());
}

void clsProgramWindows::MovedToTimePoint(DateTime position)
{
    // Only summaries that have been shown are moved; null members are skipped.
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
    // The main window owns it as QObject parent, so the caller receives a reference, not
    // ownership.
    return *new clsProgramWindows(main);
}
