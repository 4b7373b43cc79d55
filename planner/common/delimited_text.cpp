#include "common/delimited_text.h"

#include <QRegularExpression>

namespace {

// The field in double quotes, its own quotes doubled, `prefix` before its text.
QString quoted(const QString &field, QLatin1String prefix = {})
{
    QString text = field;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + prefix + text + QLatin1Char('"');
}

bool startsFormula(const QString &field)
{
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)*$"));
    return !field.isEmpty() && FormulaStarts.contains(field.front())
           && !plainNumber.match(field).hasMatch();
}

QString joined(const QStringList &fields, QChar separator, QString (*format)(const QString &, QChar))
{
    QStringList formatted;
    formatted.reserve(fields.size());
    for (const QString &field : fields)
        formatted << format(field, separator);
    return formatted.join(separator);
}

} // namespace

QString DelimitedField(const QString &field, QChar separator)
{
    const bool quote = field.contains(separator) || field.contains(QLatin1Char('"'))
                       || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    return quote ? quoted(field) : field;
}

QString DelimitedLine(const QStringList &fields, QChar separator)
{
    return joined(fields, separator, DelimitedField);
}

QString SpreadsheetField(const QString &field, QChar separator)
{
    return startsFormula(field) ? quoted(field, QLatin1String("'")) : DelimitedField(field, separator);
}

QString SpreadsheetLine(const QStringList &fields, QChar separator)
{
    return joined(fields, separator, SpreadsheetField);
}
