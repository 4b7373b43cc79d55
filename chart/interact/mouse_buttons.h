#pragma once

#include "interact/event_types.h"

#include <Qt>

// Buttons and shift keys as the pointer events report them to the host: 1 left, 2 right,
// 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
[[nodiscard]] inline short mouseButtonCode(Qt::MouseButtons buttons)
{
    short code = 0;
    if (buttons & Qt::LeftButton)
        code |= MB_LEFT;
    if (buttons & Qt::RightButton)
        code |= MB_RIGHT;
    if (buttons & Qt::MiddleButton)
        code |= MB_MIDDLE;
    return code;
}

[[nodiscard]] inline short shiftCode(Qt::KeyboardModifiers modifiers)
{
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}
