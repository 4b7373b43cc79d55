#pragma once

#include "model/chart_types.h"

#include <QString>

// The vocabulary of the pointer: what the idle pointer is over, which operation a press started,
// which pointer shape is shown, and the enumerations of the properties that steer them.

// What a click in the client area adds.
enum E_ADDMODE : int { AT_GANTTITEMADD = 0, AT_MILESTONEADD = 1 };
// Which layers the pointer can reach.
enum E_ENABLEOBJECTS : int { EO_CURRENTLAYERONLY = 0, EO_ALLLAYERS = 1 };
// Whether items are dragged out of, or data dropped onto, the control by the system.
enum E_DROPMODE : int { DRP_NONE = 0, DRP_MANUAL = 1 };
// How a feedback frame is fitted to the chart before it is drawn.
enum E_FOCUSTYPE : int {
    FCT_NORMAL = 0,
    FCT_KEEPLEFTRIGHTBOUNDS = 1,
    FCT_ADD = 2,
    FCT_VERTICALDIVIDER = 3
};

// What the idle pointer is over; a press starts the operation of this target. The numbers are
// the control's own and appear nowhere outside it.
enum class HoverTarget : int {
    None = 0,
    ItemAdd = 101,          // client area, AddMode AT_GANTTITEMADD
    ItemMove = 102,         // body of the selected item
    ItemStretchRight = 103, // right edge of the selected item
    ItemStretchLeft = 104,  // left edge of the selected item
    ItemSelect = 105,       // an item that is not selected, or may not be edited
    MilestoneAdd = 106,     // client area, AddMode AT_MILESTONEADD
    RowDivision = 109,
    SelectedRow = 110,
    Row = 111,
    HeadingDivision = 112,
    SelectedHeading = 113,
    Heading = 114,
    ClientAreaNoAdd = 115,
    TimeLineScroll = 116,
    TimeLineFixed = 117,
    FixedColumnDivider = 118,
};

// The operation in progress between a press and its release.
enum class MouseOperation : int {
    Idle = 0,
    AddingItem = 1,
    MovingItem = 2,
    StretchingLeft = 3,
    StretchingRight = 4,
    SelectingItem = 5,
    AddingMilestone = 6,
    RowHeight = 9,
    RowMove = 10,
    SelectingRow = 11,
    HeadingWidth = 12,
    HeadingMove = 13,
    SelectingHeading = 14,
    ClientAreaPress = 15,
    TimeLineDrag = 16,
    TimeLinePress = 17,
    DividerDrag = 18,
};

// The step of an operation routine: the press, each drag step, the release. (The hover
// reactions belong to the hit tests, interact/hover.cpp.)
enum class DragMode : int { Press = 1, Drag = 2, Release = 3 };

// The pointer shapes by their codes; several codes share a picture.
enum class PointerShape : int {
    Arrow = 0,
    StretchItem = 1,
    MoveItem = 2,
    SizeAll = 3,
    AddItem = 4,
    SizeDivider = 5,
    SizeRow = 6,
    SizeHeading = 7,
    DragRow = 8,
    ScrollTimeLine = 9,
    NoDrop = 10,
    DragHeading = 11,
};

// The state of the pointer operations between Qt's mouse events. Positions are control pixels.
struct MouseOperationState {
    HoverTarget hoverTarget = HoverTarget::None;
    // The hover target at the last press; the release and the click work on it.
    HoverTarget previousHoverTarget = HoverTarget::None;
    MouseOperation operation = MouseOperation::Idle;
    PointerShape pointer = PointerShape::Arrow;
    // Button of the last press, move or release (1 left, 2 right, 4 middle).
    short button = 0;
    double releaseX = 0;
    double releaseY = 0;
    // False while the pointer shows no-drop: a release then commits nothing.
    bool operationValid = true;
    // Set by the first drag step of an item move or stretch.
    bool dragged = false;
    // The add range, or the dates the moved or stretched item had at the press.
    DateTime dragStartDate = 0;
    DateTime dragEndDate = 0;
    double dragStartX = 0;
    // Press x minus the x of the item's start; x of the item's end minus press x.
    long leftOffset = 0;
    long rightOffset = 0;
    long rowUnderPointer = 0;
    long originRow = 0;
    QString originRowKey;
    // Whole seconds from the moved item's start to its end at the press.
    long recordedDuration = 0;
    // A double click's release ends without a second click.
    bool suppressClick = false;
};
