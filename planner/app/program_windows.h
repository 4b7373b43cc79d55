#pragma once

#include "model/chart_types.h"

#include <QObject>
#include <QPointer>

class clsDateItemWindows;
class clsMainWindowHost;
class frmDayView;
class frmListview;
class frmMain;
class frmUtilization;
class frmWeekView;

// The program's windows beyond the main window: the appointment dialog, the summaries, the list
// and the dialogs that live above the document. It makes the main window's waiting menu entries and toolbar buttons
// live, gives those windows the main window as their host, keeps the windows that exist once (utilization,
// daily and weekly summary, list) and moves them along with the main window's date. One per
// main window, owned by it.
class clsProgramWindows : public QObject
{
    Q_OBJECT

public:
    explicit clsProgramWindows(frmMain &main);
    ~clsProgramWindows() override;

    // The windows kept once; null while closed.
    [[nodiscard]] frmUtilization *utilization() const;
    [[nodiscard]] frmDayView *daySummary() const;
    [[nodiscard]] frmWeekView *weekSummary() const;
    [[nodiscard]] frmListview *list() const;

    // The commands.
    void ShowUtilizationCommand();
    void ShowDailySummaryCommand();
    void ShowWeeklySummaryCommand();
    void ShowListCommand();
    // The resource menu's "Monthly summary" for the current row.
    void MonthlySummaryCommand();

private:
    // The open summaries follow the main window to the day it moved to.
    void MovedToTimePoint(DateTime position);

    frmMain &m_main;
    clsDateItemWindows *m_dateItems;
    clsMainWindowHost *m_host;
    QPointer<frmUtilization> m_utilization;
    QPointer<frmDayView> m_daySummary;
    QPointer<frmWeekView> m_weekSummary;
    QPointer<frmListview> m_list;
};

// Gives the main window its program windows and the companion program's lookup; Main calls it
// before the window shows.
clsProgramWindows &InstallProgramWindows(frmMain &main);
