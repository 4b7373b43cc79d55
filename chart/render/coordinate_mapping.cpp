/*
 * Converts between x coordinates and dates through the time axis anchored at the time line's left.
 * It also snaps x positions to the grid. The public members run their private counterparts inside
 * mp_Trap, labelled with their own names.
 */
#include "render/coordinate_mapping.h"

#include "control/tavora_chart_ctl.h"
#include "model/numeric_text.h"
#include "timescale/time_axis.h"

double snapToGrid(const clsTimeAxis &axis, bool snap, const QString &gridInterval, long gridFactor,
                  double x)
{
    if (!snap)
        return x;
    // For example, x 123.6 is rounded to 124. The date there is rounded by interval and factor,
    // then mapped back to a whole x.
    const DateTime date = axis.date(roundToLong(x));
    return double(axis.x(axis.math().dtRoundDate(gridInterval, gridFactor, date)));
}

// The mapping of the last frame: TimeLineStart as that frame rounded it, at the time line's left.

long TavoraChartCtl::mp_lGetXCoordinateFromDate(DateTime date) const
{
    return mp_oTimeAxis(mt_TimeLineLeft()).x(date);
}

DateTime TavoraChartCtl::mp_dtGetDateFromXCoordinate(long x) const
{
    return mp_oTimeAxis(mt_TimeLineLeft()).date(x);
}

double TavoraChartCtl::mp_fSnapX(double x) const
{
    return snapToGrid(mp_oTimeAxis(mt_TimeLineLeft()), SnapToGrid(), mp_sGridInterval(),
                      mp_lGridFactor(), x);
}

long TavoraChartCtl::GetXCoordinateFromDate(DateTime DatePosition)
{
    return mp_Trap(QStringLiteral("GetXCoordinateFromDate"),
                   [&] { return mp_lGetXCoordinateFromDate(DatePosition); });
}

DateTime TavoraChartCtl::GetDateFromXCoordinate(long x)
{
    return mp_Trap(QStringLiteral("GetDateFromXCoordinate"),
                   [&] { return mp_dtGetDateFromXCoordinate(x); });
}
