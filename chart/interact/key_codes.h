#pragma once

#include <Qt>

// The key events the control passes to its host carry the window system's virtual-key codes and
// shift mask, as hosts written against the control's interface expect them.

// Bits of the Shift argument.
enum E_SHIFTMASK : short { SHIFT_MASK = 1, CTRL_MASK = 2, ALT_MASK = 4 };

// Key codes the control itself reacts to.
constexpr short VK_PRIOR = 33; // Page Up
constexpr short VK_NEXT = 34;  // Page Down

// The virtual-key code of a Qt key; keys of the numeric keypad have codes of their own. 0 for a
// key without one.
[[nodiscard]] short virtualKeyCode(int key, Qt::KeyboardModifiers modifiers);
[[nodiscard]] short shiftMask(Qt::KeyboardModifiers modifiers);
