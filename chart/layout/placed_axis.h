#pragma once

#include "timescale/time_axis.h"

// The date mapping of one frame as boxes are placed on it. Dates far beyond either end of the
// time line are held just outside the reach of any box, so a date decades away neither
// overflows the pixel range nor moves a box.
class clsPlacedAxis
{
public:
    clsPlacedAxis(clsTimeAxis axis, long rightMargin);

    [[nodiscard]] long x(DateTime date) const;
    [[nodiscard]] const clsTimeAxis &axis() const { return m_axis; }

private:
    clsTimeAxis m_axis;
    long m_rightMargin;
    DateTime m_firstPlacedDate;
    DateTime m_lastPlacedDate;
};
