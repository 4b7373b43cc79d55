#pragma once

#include "common/input_mode.h"

#include <QList>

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
// focus is still in one of them). A date or time that cannot be read is kept as typed and the
// field is marked: drawn in the error colours, with what is wrong as its tool tip, shown at once.
// The mark goes with the next change of the text.
void NormaliseField(QLineEdit *field);

// What is wrong with the field's date or time (UnreadableInput); empty when it can be read.
[[nodiscard]] QString FieldProblem(const QLineEdit *field);

// Before a form uses its fields: the first field whose date or time cannot be read is refused
// with what is wrong (error icon) and gets the focus; true when one was refused.
bool RefuseUnreadableField(const QList<QLineEdit *> &fields);

// Stops typing once a field holds `limit` characters (0: no limit). Only typing is stopped: a
// longer text put into the field stays whole.
void SetTypingLimit(QWidget *field, int limit);

// Only the focus behaviour: while the field has the focus it shows the system's tool-tip colours
// and its whole text is selected; on leaving the normal colours return.
void HighlightOnFocus(QWidget *field);
