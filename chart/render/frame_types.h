#pragma once

// Enumerations of the frame's own properties, with the values the library publishes.

// How far time blocks reach down: to the last row, or to the bottom of the control.
enum E_TIMEBLOCKBEHAVIOUR : int { TBB_ROWEXTENTS = 0, TBB_CONTROLEXTENTS = 1 };

// Where the time-line marker is drawn: in the notch area, over the rows, both, or not at all.
enum E_TIMELINEMARKERLENGTH : int {
    TLMA_NOTCHAREA = 0, TLMA_CLIENTAREA = 1, TLMA_BOTH = 2, TLMA_NONE = 4
};

// Which date the time-line marker shows: now, or TimeLineMarkerDate.
enum E_TIMELINEMARKERTYPE : int { TLMT_SYSTEMTIME = 0, TLMT_USER = 1 };
