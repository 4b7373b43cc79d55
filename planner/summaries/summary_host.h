#pragma once

#include "model/chart_types.h"

#include <QString>

class QKeyEvent;
class QWidget;
class TavoraChartCtl;
class clsIniFile;
class clsItems;
class clsSettings;

// What the summary windows need of the main window: its chart, the appointment store, the
// timetable's and the program's settings, moving to a date, the appointment dialog, printing a
// chart and the help keys.
// The main window implements it; tests use a fake.
class iSummaryHost
{
public:
    virtual ~iSummaryHost() = default;

    [[nodiscard]] virtual TavoraChartCtl &AcGt() = 0;
    [[nodiscard]] virtual clsItems &Items() = 0;
    [[nodiscard]] virtual clsSettings &Settings() = 0;
    [[nodiscard]] virtual clsIniFile &IniFile() = 0;
    // The window that owns the summaries; may be null.
    [[nodiscard]] virtual QWidget *HostWindow() = 0;

    // Sets the active date, positions the time line on it and brings the main window forward.
    virtual void MoveToDate(DateTime date) = 0;
    [[nodiscard]] virtual DateTime ActDate() const = 0;
    // Sets the active date and positions the time line on it.
    virtual void setActDate(DateTime date) = 0;

    // Shows the appointment dialog without blocking, owned by the main window; the selection a
    // summary sends next fills it.
    virtual void ShowDateItem() = 0;

    // Prints a chart with a title line, scaled to the page width or at screen size.
    virtual void DoPrint(TavoraChartCtl &chart, bool fitToWidth, const QString &title) = 0;

    // F1 and its variants: the manual or the user's notes. True when the key was one of them.
    virtual bool HelpKey(const QKeyEvent &event) = 0;
};
