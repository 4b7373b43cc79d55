/*
 * Adds a form row whose label is the field's buddy, so the label's mnemonic focuses that field.
 */
#include "common/form_rows.h"

#include <QFormLayout>
#include <QLabel>

void AddBuddyRow(QFormLayout &form, const QString &label, QWidget *field, QLayout *row)
{
    auto *caption = new QLabel(label, form.parentWidget());
    caption->setBuddy(field);
    if (row)
        form.addRow(caption, row);
    else
        form.addRow(caption, field);
}
