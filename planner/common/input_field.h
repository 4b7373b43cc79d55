#pragma once

#include "common/input_mode.h"

class QLineEdit;
class QWidget;

// Gives a field its input mode: keys the mode does not take are refused, the text is tidied when
// the field is left (NormaliseInput), and the field is highlighted while it has the focus. A
// second call changes the mode. Works for QLineEdit, QTextEdit and QPlainTextEdit; multi-line
// fields are meant for InputMode::Text, where nothing is tidied.
void SetInputMode(QWidget *field, InputMode mode);

// The mode a field was given; Text for a field that was given none.
[[nodiscard]] InputMode InputModeOf(const QWidget *field);

// Tidies a line edit's text now, as leaving it would (before a form reads its fields while the
// focus is still in one of them).
void NormaliseField(QLineEdit *field);

// Stops typing once a field holds `limit` characters (0: no limit). Only typing is stopped: a
// longer text put into the field stays whole.
void SetTypingLimit(QWidget *field, int limit);

// Only the focus behaviour: while the field has the focus it shows the system's tool-tip colours
// and its whole text is selected; on leaving the normal colours return.
void HighlightOnFocus(QWidget *field);
