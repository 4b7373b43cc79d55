#pragma once

#include "control/chart_types.h"

class QKeyEvent;
class QWidget;
class TavoraChartCtl;
class clsIniFile;
class clsItems;

// What the daily and weekly summaries need of the main window. The main window implements it;
// tests use a fake.
class iDaySummaryHost
{
public:
    virtual ~iDaySummaryHost() = default;

    // The main window's chart: the day lists show its Gantt items, resources and styles and
    // colour their caption bars like its weekday stripe.
    [[nodiscard]] virtual TavoraChartCtl &MainChart() = 0;
    [[nodiscard]] virtual clsItems &Items() = 0;
    // The settings file that keeps the summaries' window places.
    [[nodiscard]] virtual clsIniFile &IniFile() = 0;
    // The main window shows that day and comes to the front.
    virtual void MoveToDate(DateTime date) = 0;
    // Shows the appointment dialog without blocking, owned by the main window; the selection
    // the day list sends next fills it.
    virtual void ShowDateItem() = 0;
    // The planner's common help keys (F1 and its variants); true when the key was one of them.
    virtual bool HelpKey(const QKeyEvent &event) = 0;
};
