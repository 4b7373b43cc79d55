/*
 * Converts a loosely typed value into the one form kept for each property kind. Most kinds go
 * through numberOf, which accepts a Boolean, any numeric type, or text that reads as a number. A
 * value it cannot read raises ChartError TypeMismatch, and a number out of a kind's range raises
 * Overflow. Fonts are reduced by blockFont, so only the attributes the block keeps remain.
 */
#include "properties/property_value.h"

#include "model/chart_error.h"
#include "model/chart_types.h"
#include "model/numeric_text.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Used by blockFont to turn a pixel-sized font into points.
constexpr double PointsPerPixel = 0.75; // 72 points per inch at 96 pixels per inch

[[noreturn]] void typeMismatch()
{
    throw ChartError(ChartErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}

[[noreturn]] void overflow()
{
    throw ChartError(ChartErrorNumber::Overflow, QStringLiteral("Overflow"));
}

// Bool and QString are deliberately left out; numberOf and toText handle them on their own paths.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The number a value stands for: a number, a Boolean (True is -1) or a text that reads as one.
std::optional<double> numberOf(const QVariant &value)
{
    // This makes True count as -1 whenever a Boolean is read as a number, for example as a Long.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return readAsNumber(value.toString());
    return std::nullopt;
}

double requireNumber(const QVariant &value)
{
    const std::optional<double> number = numberOf(value);
    if (!number)
        typeMismatch();
    return *number;
}

bool toBoolean(const QVariant &value)
{
    // Only the words true and false, trimmed and in any case, are taken as words. Other text must
    // read as a number, so "-1" gives true and "0" gives false.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return requireNumber(value) != 0.0;
}

int toInteger(const QVariant &value)
{
    const long number = roundToLong(requireNumber(value));
    // This is the 16-bit range, so 40000 raises Overflow while 32767 passes.
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        overflow();
    return int(number);
}

QString toText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    // Booleans become "True" or "False", capitalised, rather than QVariant's own lowercase text.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isNumber(value))
        return value.toString();
    typeMismatch();
}

// Colours arrive as set (0x00BBGGRR or 0x80000000 + n) or as their signed 32-bit reading.
uint toColor(const QVariant &value)
{
    const double number = requireNumber(value);
    if (number != std::floor(number) || number < double(std::numeric_limits<qint32>::min())
        || number > double(std::numeric_limits<quint32>::max()))
        overflow();
    // A signed reading is mapped back to its bits. For example, -2147483633 becomes 0x8000000F.
    // Fractions and values outside both 32-bit ranges raise Overflow above.
    return number < 0 ? uint(qint32(number)) : uint(number);
}

QFont toFont(const QVariant &value)
{
    if (value.typeId() != QMetaType::QFont)
        typeMismatch();
    // The stored font keeps only what blockFont copies.
    return blockFont(value.value<QFont>());
}

} // namespace

QVariant coercePropertyValue(PropertyKind kind, const QVariant &value)
{
    switch (kind) {
    case PropertyKind::Boolean:
        return toBoolean(value);
    case PropertyKind::Long:
        return int(roundToLong(requireNumber(value)));
    case PropertyKind::Integer:
        return toInteger(value);
    case PropertyKind::String:
        return toText(value);
    case PropertyKind::Date:
        return requireNumber(value);
    case PropertyKind::Color:
        return QVariant::fromValue<uint>(toColor(value));
    case PropertyKind::Font:
        return toFont(value);
    }
    // Reached only for a kind value outside the enumeration.
    typeMismatch();
}

QFont blockFont(const QFont &font)
{
    QFont result(font.family());
    // A font sized in pixels reports a point size of -1, so its pixel size is converted instead;
    // for example, 16 pixels become 12 points.
    result.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * PointsPerPixel);
    result.setBold(font.bold());
    result.setItalic(font.italic());
    result.setUnderline(font.underline());
    return result;
}
