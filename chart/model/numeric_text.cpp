/*
 * Reads texts as numbers using a strict pattern before converting them, and rounds doubles into
 * the 32-bit range or raises Overflow.
 */
#include "model/numeric_text.h"

#include "model/chart_error.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

std::optional<double> readAsNumber(const QString &text)
{
    static const QRegularExpression numeric(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    // " 2.5 ", ".5" and "3e4" match the pattern. "1e", "." and "1,5" do not.
    if (!numeric.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

long roundToLong(double value)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    // 2.5 rounds to 2 and 3.5 to 4. NaN and infinities fail isfinite and raise Overflow, as values
    // outside the range do.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min()
        || rounded > std::numeric_limits<std::int32_t>::max())
        throw ChartError(ChartErrorNumber::Overflow, QStringLiteral("Overflow"));
    return static_cast<long>(rounded);
}
