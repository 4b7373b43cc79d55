#pragma once

#include <QPointer>
#include <QString>

class frmMonthView;
class frmUtilization;
class iSummaryHost;

// How the main window opens the monthly summary and the utilization window.

// A new monthly summary of the row `rowKey` at the month of the main chart's time line, shown
// without blocking and owned by the host's window. A row without a key opens nothing (null).
frmMonthView *OpenMonthView(iSummaryHost &host, const QString &rowKey);

// The utilization window kept in `window`, opened and loaded when there is none, then shown.
// `window` forgets it when it unloads. Null when it closed at once (no resources).
frmUtilization *ShowUtilization(iSummaryHost &host, QPointer<frmUtilization> &window);
