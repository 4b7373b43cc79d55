/*
 * Wraps a time axis with the dates found one pixel beyond the overhang on each side. x gives any
 * date past them that fixed pixel instead of asking the axis.
 */
#include "layout/placed_axis.h"

#include "layout/item_layout.h"

clsPlacedAxis::clsPlacedAxis(clsTimeAxis axis, long rightMargin)
    : m_axis(std::move(axis)), m_rightMargin(rightMargin),
      m_firstPlacedDate(m_axis.date(-ItemOverhang - 1)),
      m_lastPlacedDate(m_axis.date(rightMargin + ItemOverhang + 1))
{
}

long clsPlacedAxis::x(DateTime date) const
{
    if (date < m_firstPlacedDate)
        return -ItemOverhang - 1;
    if (date > m_lastPlacedDate)
        return m_rightMargin + ItemOverhang + 1;
    return m_axis.x(date);
}
