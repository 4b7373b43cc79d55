/*
 * Remembers a stored text and how a field showed it, to tell edited fields from untouched ones.
 */
#include "common/shown_text.h"

#include <QPlainTextEdit>

void ShownText::show(QPlainTextEdit *field, const QString &stored)
{
    m_stored = stored;
    field->setPlainText(stored);
    // Read back from the field, so text the field changes on its own, such as dropped carriage
    // returns, does not count as an edit.
    m_shown = field->toPlainText();
}

QString ShownText::saved(const QPlainTextEdit *field) const
{
    return edited(field) ? field->toPlainText() : m_stored;
}

bool ShownText::edited(const QPlainTextEdit *field) const
{
    return field->toPlainText() != m_shown;
}

void ShownText::keep(const QPlainTextEdit *field, const QString &stored)
{
    m_stored = stored;
    m_shown = field->toPlainText();
}
