#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"

#include <QColor>
#include <QString>

// What the model needs from the window that shows it: the host's way of reporting failures, of
// redrawing and of resolving colours, the settings of its property block that new objects and
// cascades read, and the fixed column's geometry, which the window computes from its own size.
class KORVANE_GANTT_EXPORT iChartModelHost
{
public:
    virtual ~iChartModelHost() = default;

    // Hands a failure to the reporter; throws ChartError when the host asked for raised errors.
    virtual void mp_ReportError(long number, const QString &description, const QString &source) = 0;
    // Redraws when the host redraws after every change.
    virtual void mp_RedrawIfAutomatic() = 0;
    [[nodiscard]] virtual QColor mp_ConvertColor(OLE_COLOR color) const = 0;

    // Property block settings.
    [[nodiscard]] virtual QString DefaultItemStyle() const = 0;
    [[nodiscard]] virtual bool WebEnabled() const = 0;
    [[nodiscard]] virtual long RowHeight() const = 0;
    [[nodiscard]] virtual long RowHeadingWidth() const = 0;
    virtual void setCurrentLayer(const QString &value) = 0;

    // The fixed column: its width as stored (set without notifying), the width of the drawing
    // surface it shares with the time line, and its horizontal scroll position back at 0.
    [[nodiscard]] virtual long FixedColumnWidth() const = 0;
    virtual void mp_SetFixedColumnWidthRaw(long value) = 0;
    [[nodiscard]] virtual long mp_lScaleWidth() const = 0;
    virtual void mp_ResetFixedColumnScroll() = 0;

protected:
    iChartModelHost() = default;
    iChartModelHost(const iChartModelHost &) = default;
    iChartModelHost &operator=(const iChartModelHost &) = default;
};
