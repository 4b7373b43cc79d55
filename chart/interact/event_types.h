#pragma once

// Enumerations that travel with the events raised to the host, with the values the library
// publishes. A fixed underlying type keeps them usable as signal arguments and stored numbers.

// The operation on the selected Gantt item; also what the pointer is over on that item.
enum E_GANTTMOVETYPE : int { GMT_MOVE = 0, GMT_STRETCHLEFT = 1, GMT_STRETCHRIGHT = 2 };

// What `CursorPositionChanged` reports the pointer to be over.
enum E_TPOBJECTTYPE : int { TP_NONE = 0, TP_GANTTITEM = 1, TP_MILESTONE = 2 };

// The ChangeType of `GanttItemChanged`: what the mouse did to the item.
enum E_CHANGETYPE : int { CT_MOVED = 1, CT_STARTSTRETCHED = 2, CT_ENDSTRETCHED = 3 };

// The ScrollBar of `Scroll`: which part of the chart scrolled.
enum E_SCROLLBAR : int { SCB_ROWS = 1, SCB_FIXEDCOLUMN = 2, SCB_TIMELINE = 3 };

// Mouse buttons as the pointer events report them.
enum E_MOUSEBUTTON : short { MB_LEFT = 1, MB_RIGHT = 2, MB_MIDDLE = 4 };
