#pragma once

#include "korvane_gantt_export.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

// Where the painter last placed an object, in pixels of the control window. The model only keeps
// these values; the painter computes and writes them, the hit tests read them.
struct ObjectGeometry {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
    long leftTrim = 0;  // the visible part of the object, clipped to its drawing area
    long rightTrim = 0;
    bool visible = false;
};

// The read-only geometry properties of a placed object. Pixels are kept in 32 bits, which a
// window never leaves; a coordinate beyond them (an object far outside the view) is held at the
// nearest 32-bit value, so it stays on the same side of the window.
class KORVANE_GANTT_EXPORT clsPlacedObject
{
public:
    [[nodiscard]] long Left() const { return m_left; }
    [[nodiscard]] long Top() const { return m_top; }
    [[nodiscard]] long Right() const { return m_right; }
    [[nodiscard]] long Bottom() const { return m_bottom; }
    [[nodiscard]] long LeftTrim() const { return m_leftTrim; }
    [[nodiscard]] long RightTrim() const { return m_rightTrim; }
    [[nodiscard]] bool Visible() const { return m_visible; }

    // Whether an edge lies inside the drawing area (its trim equals the edge itself).
    [[nodiscard]] bool mp_bLeftUntrimmed() const { return m_leftTrim == m_left; }
    [[nodiscard]] bool mp_bRightUntrimmed() const { return m_rightTrim == m_right; }

    // For the painter.
    [[nodiscard]] ObjectGeometry mp_oGeometry() const
    {
        return {m_left, m_top, m_right, m_bottom, m_leftTrim, m_rightTrim, m_visible};
    }
    void mp_SetGeometry(const ObjectGeometry &g)
    {
        m_left = pixel(g.left);
        m_top = pixel(g.top);
        m_right = pixel(g.right);
        m_bottom = pixel(g.bottom);
        m_leftTrim = pixel(g.leftTrim);
        m_rightTrim = pixel(g.rightTrim);
        m_visible = g.visible;
    }
    void mp_SetVisible(bool visible) { m_visible = visible; }

private:
    [[nodiscard]] static qint32 pixel(long value)
    {
        return static_cast<qint32>(std::clamp<long>(value, std::numeric_limits<qint32>::min(),
                                                     std::numeric_limits<qint32>::max()));
    }

    qint32 m_left = 0;
    qint32 m_top = 0;
    qint32 m_right = 0;
    qint32 m_bottom = 0;
    qint32 m_leftTrim = 0;
    qint32 m_rightTrim = 0;
    bool m_visible = false;
};
