#include "common/leading_number.h"

#include "model/chart_error.h"
#include "model/numeric_text.h"

#include <QRegularExpression>

double LeadingNumber(const QString &text)
{
    // Only the prefix is found here; the conversion is the library's one numeric reader.
    static const QRegularExpression prefix(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = prefix.match(text);
    if (!match.hasMatch())
        return 0.0;
    return readAsNumber(match.captured(0)).value_or(0.0);
}

long LeadingInteger(const QString &text, long fallback)
{
    try {
        return roundToLong(LeadingNumber(text));
    } catch (const ChartError &) {
        return fallback;
    }
}
