#pragma once

class QAbstractButton;
class QLineEdit;
class QWidget;

// A date field's picker: the button beside the field, or Ctrl+K in it, pops up a month calendar
// at the field's date (today when it holds none); a date clicked or taken with Enter is written
// into the field in the short date form and the calendar closes, Esc closes it without a change.
// A taken date moves the focus to `next` (the field's time) when given, else back to the field.
void AttachDatePicker(QLineEdit *field, QAbstractButton *button, QWidget *next = nullptr);

// The calendar that is popped up for a field, if open (for tests).
class QCalendarWidget;
[[nodiscard]] QCalendarWidget *OpenDatePicker(const QLineEdit *field);
