#pragma once

class QFormLayout;
class QLayout;
class QString;
class QWidget;

// A form row whose label's mnemonic moves the focus to `field`; `row` (when given) is what the
// form shows beside the label, a layout holding the field and its buttons.
void AddBuddyRow(QFormLayout &form, const QString &label, QWidget *field, QLayout *row = nullptr);
