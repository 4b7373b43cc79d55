/*
 * Translates Qt keys and modifiers into the virtual-key codes and shift mask declared in
 * key_codes.h. Runs of contiguous Qt keys are converted by arithmetic, and the remaining keys go
 * through two lookup tables, with the keypad table tried first.
 */
#include "interact/key_codes.h"

#include <array>
#include <utility>

namespace {

// Keys whose code is neither a letter nor a digit, nor a function key.
constexpr std::array<std::pair<int, short>, 42> NamedKeys{{
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},       {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},       {Qt::Key_Meta, 91},       {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},     {Qt::Key_Plus, 187},      {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},     {Qt::Key_Period, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_Less, 226},
}};

// The keypad's own codes for its digits and operators.
constexpr std::array<std::pair<int, short>, 6> KeypadKeys{{
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
}};

// Bases of the contiguous code runs that virtualKeyCode adds its offsets to.
constexpr short VK_0 = 48;
constexpr short VK_A = 65;
constexpr short VK_NUMPAD0 = 96;
constexpr short VK_F1 = 112;

// Linear search where the first match wins. 0 means not found, which works because no table entry
// has code 0.
template <std::size_t N>
short lookUp(const std::array<std::pair<int, short>, N> &table, int key)
{
    for (const auto &[qtKey, code] : table) {
        if (qtKey == key)
            return code;
    }
    return 0;
}

} // namespace

short virtualKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Digits: Key_5 gives 48 + 5 = 53, or 96 + 5 = 101 from the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return short((keypad ? VK_NUMPAD0 : VK_0) + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return short(VK_A + (key - Qt::Key_A));
    // F3 gives 112 + 2 = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return short(VK_F1 + (key - Qt::Key_F1));
    // Keypad operators get their own codes, so keypad Plus yields 107 rather than the 187 of the
    // main keyboard. Keypad keys missing from that table, Enter for instance, fall through to
    // NamedKeys.
    if (keypad) {
        if (const short code = lookUp(KeypadKeys, key))
            return code;
    }
    return lookUp(NamedKeys, key);
}

// Combines the pressed modifiers, so Ctrl with Shift gives 1 | 2 = 3. Other modifiers, Meta among
// them, add nothing.
short shiftMask(Qt::KeyboardModifiers modifiers)
{
    short mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= SHIFT_MASK;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= CTRL_MASK;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= ALT_MASK;
    return mask;
}
