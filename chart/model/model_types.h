#pragma once

// Enumerations of the object model, with the values the library publishes. A fixed underlying
// type keeps any stored number representable: no setter of the model rejects a value.

enum E_TASKATTRIBUTES : int {
    TA_DEFINITESTARTANDEND = 0, TA_INDEFINITESTART = 1, TA_INDEFINITEEND = 2,
    TA_INDEFINITESTARTANDEND = 3
};

enum E_MOVEMENTTYPE : int { MT_UNRESTRICTED = 0, MT_RESTRICTEDTOROW = 1, MT_MOVEMENTDISABLED = 2 };

enum E_OBJECTTYPE : int { OT_GANTTITEM = 0, OT_MILESTONE = 1 };

enum E_STYLEAPPEARANCE : int {
    SA_RAISED = 0, SA_SUNKEN = 1, SA_FLAT = 2, SA_GRAPHICAL = 3, SA_CELL = 4
};

enum E_STYLEBORDER : int { SBR_NONE = 0, SBR_SINGLE = 1 };

enum E_PLACEMENT : int { PLC_ROWEXTENTSPLACEMENT = 0, PLC_OFFSETPLACEMENT = 1 };

enum E_CAPTIONPLACEMENT : int { SCP_OBJECTEXTENTSPLACEMENT = 0, SCP_OFFSETPLACEMENT = 1 };

// Names spelled as the library publishes them.
enum STE_Usage : int {
    STU_NotDefined = 0, STU_GantItem = 1, STU_MileStone = 2, STU_TimeBlock = 3, STU_Predessor = 4,
    STU_Row = 5, STU_RowValue = 6, STU_RowHeading = 7, STU_PercentageGroup = 8
};
