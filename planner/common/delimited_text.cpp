/*
 * Turns lists of fields into delimited text, quoting a field only when its separator, a double
 * quote or a line break would otherwise split it or confuse a reader. Both line functions go
 * through joined, which puts the separator between fields and hands each field to an appending
 * function. The spreadsheet variant first checks startsFormula and writes such a field quoted,
 * with an apostrophe before its text. The single-field functions return the field itself when
 * nothing needs quoting, so no new string is built.
 */
#include "common/delimited_text.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Appends the field in double quotes, its own quotes doubled, `prefix` before its text.
void appendQuoted(QString &text, const QString &field, QLatin1String prefix = {})
{
    text += QLatin1Char('"');
    text += prefix;
    // Each pass copies the text up to and including the next quote and then adds a second quote.
    // For example, a"b becomes "a""b".
    qsizetype from = 0;
    for (qsizetype quote = field.indexOf(QLatin1Char('"')); quote >= 0;
         quote = field.indexOf(QLatin1Char('"'), from)) {
        text += QStringView(field).mid(from, quote + 1 - from);
        text += QLatin1Char('"');
        from = quote + 1;
    }
    text += QStringView(field).mid(from);
    text += QLatin1Char('"');
}

bool needsQuotes(const QString &field, QChar separator)
{
    // Letters lie above every character that asks for quotes with the usual separators: one
    // comparison passes them.
    const char16_t highest = std::max(separator.unicode(), u'"');
    // With ';' as the separator, highest is ';', so every character above it is skipped without
    // the four comparisons.
    for (const QChar c : field) {
        if (c.unicode() > highest)
            continue;
        if (c == separator || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    }
    return false;
}

bool startsFormula(const QString &field)
{
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    // Matches "-12", "+3,5" and "1.234,5", but not "-A1" or "=1".
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)*$"));
    // An empty field is never a formula.
    return !field.isEmpty() && FormulaStarts.contains(field.front())
           && !plainNumber.match(field).hasMatch();
}

void appendDelimited(QString &text, const QString &field, QChar separator)
{
    if (needsQuotes(field, separator))
        appendQuoted(text, field);
    else
        text += field;
}

QString joined(const QStringList &fields, QChar separator,
               void (*append)(QString &, const QString &, QChar))
{
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The separator goes only between fields. An empty list gives empty text, and so does a
        // single empty field.
        if (i > 0)
            text += separator;
        append(text, fields[i], separator);
    }
    return text;
}

} // namespace

QString DelimitedField(const QString &field, QChar separator)
{
    if (!needsQuotes(field, separator))
        return field;
    QString text;
    appendQuoted(text, field);
    return text;
}

QString DelimitedLine(const QStringList &fields, QChar separator)
{
    return joined(fields, separator, appendDelimited);
}

void AppendSpreadsheetField(QString &text, const QString &field, QChar separator)
{
    if (startsFormula(field))
        appendQuoted(text, field, QLatin1String("'"));
    else
        appendDelimited(text, field, separator);
}

QString SpreadsheetField(const QString &field, QChar separator)
{
    // A field that needs neither treatment is returned as it is, without building a copy.
    if (!startsFormula(field) && !needsQuotes(field, separator))
        return field;
    QString text;
    AppendSpreadsheetField(text, field, separator);
    return text;
}

QString SpreadsheetLine(const QStringList &fields, QChar separator)
{
    return joined(fields, separator, AppendSpreadsheetField);
}
