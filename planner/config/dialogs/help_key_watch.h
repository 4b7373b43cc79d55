#pragma once

class QWidget;

// Passes F1 and its variants, pressed anywhere in `window`, to the planner's help keys before the
// window's controls see them. Lives as long as the window.
void WatchHelpKeys(QWidget *window);
