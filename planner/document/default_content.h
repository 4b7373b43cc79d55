#pragma once

class TavoraChartCtl;

// The content of a fresh chart before any file is loaded: one empty row heading and the five
// planner styles "Addon", "Resources", "Appointment", "Fixed-Appointment" and "Break", with
// "Appointment" as the default item style. A loaded file replaces it.
void FillDefaultContent(TavoraChartCtl &chart);

// The one resource row of a new timetable, caption "Resource".
void AddDefaultResource(TavoraChartCtl &chart);
