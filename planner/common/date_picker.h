#pragma once

class QLineEdit;
class QAbstractButton;

// A date field's picker: the button beside the field, or Ctrl+K in it, pops up a month calendar
// at the field's date (today when it holds none); a clicked date is written into the field in
// the short date form and the calendar closes, Esc closes it without a change.
void AttachDatePicker(QLineEdit *field, QAbstractButton *button);

// The calendar that is popped up for a field, if open (for tests).
class QCalendarWidget;
[[nodiscard]] QCalendarWidget *OpenDatePicker(const QLineEdit *field);
