/*
 * Checks the pure key helpers against fixed tables: virtualKeyCode maps a Qt key plus modifiers to
 * a virtual-key code, and shiftMask folds Qt modifiers into the mask bits sent with key events.
 */
#include "interact/key_codes.h"

#include <gtest/gtest.h>

// Qt keys become the window system's virtual-key codes; the keypad's digits and operators have
// codes of their own.
TEST(RowopsKeyCodes, VirtualKeyCodes)
{
    // One expected mapping: the keypad modifier turns Key_Minus from 189 into 109, Shift leaves
    // Key_Z at 90, and Key_Dead_Grave has no code, so it gives 0.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        short code;
    };
    const Case cases[] = {
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_PageUp, {}, VK_PRIOR},
        {Qt::Key_PageDown, Qt::KeypadModifier, VK_NEXT},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Dead_Grave, {}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(virtualKeyCode(c.key, c.modifiers), c.code) << c.key;
}

TEST(RowopsKeyCodes, ShiftMask)
{
    EXPECT_EQ(shiftMask({}), 0);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier), SHIFT_MASK);
    EXPECT_EQ(shiftMask(Qt::ControlModifier | Qt::AltModifier), CTRL_MASK | ALT_MASK);
    // The keypad modifier adds no bit; only Shift, Control and Alt reach the mask.
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::KeypadModifier), SHIFT_MASK);
}
