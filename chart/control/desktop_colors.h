#pragma once

class TavoraChartCtl;

// The chart's colours that follow the desktop (system colours) are resolved through the
// application palette when they are set; after the desktop's palette changed (a dark or
// high-contrast scheme), this resolves them again, the styles' too, and repaints.
void followDesktopPalette(TavoraChartCtl &chart);
