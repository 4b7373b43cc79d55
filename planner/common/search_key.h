#pragma once

class QAbstractButton;
class QWidget;

// Ctrl+K in a field presses the search button beside it, so the search is reached from the
// keyboard. A disabled button stays unpressed.
void AttachSearchKey(QWidget *field, QAbstractButton *button);
