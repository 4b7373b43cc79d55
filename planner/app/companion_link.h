#pragma once

#include "external/third_party.h"

class frmMain;

// Makes the companion workshop program the customer lookup of every planner window: one shared
// link, made on first use with the program option InterfaceAdr, freed when the main window
// closes, and lasting no longer than the window.
void InstallCompanionLookup(frmMain &window, CompanionAccess access = DefaultCompanionAccess());
