#pragma once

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

// The read-only geometry properties of a placed object.
class clsPlacedObject
{
public:
    [[nodiscard]] long Left() const { return m_geometry.left; }
    [[nodiscard]] long Top() const { return m_geometry.top; }
    [[nodiscard]] long Right() const { return m_geometry.right; }
    [[nodiscard]] long Bottom() const { return m_geometry.bottom; }
    [[nodiscard]] long LeftTrim() const { return m_geometry.leftTrim; }
    [[nodiscard]] long RightTrim() const { return m_geometry.rightTrim; }
    [[nodiscard]] bool Visible() const { return m_geometry.visible; }

    // Whether an edge lies inside the drawing area (its trim equals the edge itself).
    [[nodiscard]] bool mp_bLeftUntrimmed() const { return m_geometry.leftTrim == m_geometry.left; }
    [[nodiscard]] bool mp_bRightUntrimmed() const { return m_geometry.rightTrim == m_geometry.right; }

    // For the painter.
    [[nodiscard]] ObjectGeometry &mp_oGeometry() { return m_geometry; }

private:
    ObjectGeometry m_geometry;
};
