/*
 * Builds the JSON picture of a chart's look. chartLook has the control write its property block as
 * it would for a file, converts each value by its variant type, and sorts the entries by
 * PropertyId into plain properties, stripe colours and stripe formats. The weekly core times come
 * from the control's clsCoretimes as clock-text intervals under each weekday's name.
 */
#include "korvane-chart/chart_look.h"

#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "persist/stored_values.h"
#include "properties/property_store.h"
#include "properties/property_table.h"

#include <QFont>
#include <QJsonArray>

#include <cmath>
#include <iterator>

namespace {

// The array's order gives both the JSON keys and the day number asked of clsCoretimes, 0 for
// Monday.
const QString WeekdayNames[] = {QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
                                QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                QStringLiteral("Friday"),   QStringLiteral("Saturday"),
                                QStringLiteral("Sunday")};

QJsonValue fontValue(const QFont &font)
{
    return QJsonObject{{QStringLiteral("name"), font.family()},
                       {QStringLiteral("size"), font.pointSizeF()},
                       {QStringLiteral("bold"), font.bold()},
                       {QStringLiteral("italic"), font.italic()},
                       {QStringLiteral("underline"), font.underline()}};
}

// A block value in the one form the control keeps for its kind (bool, int, QString, DateTime,
// OLE_COLOR or QFont).
QJsonValue jsonValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::UInt:
        // Only the digits are upper-cased, so 255 becomes "0x000000FF" with a lower-case prefix.
        return QStringLiteral("0x") + QStringLiteral("%1").arg(value.toUInt(), 8, 16, QLatin1Char('0')).toUpper();
    case QMetaType::Double:
        return StoredValue::readableText(value.toDouble());
    case QMetaType::QFont:
        return fontValue(value.value<QFont>());
    default:
        // Strings and any other type fall back to toString.
        return value.toString();
    }
}

// A time of day as "hh:mm:ss"; the end of the day reads "24:00:00".
QString clockText(DateTime timeOfDay)
{
    // The day fraction is rounded to whole seconds and the hours are not wrapped: 0.5 gives 43200
    // and "12:00:00", while 1.0 gives 86400 and "24:00:00".
    const long seconds = std::lround(timeOfDay * 86400.0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QJsonObject coreTimes(const clsCoretimes &coretimes)
{
    QJsonObject week;
    for (long day = 0; day < long(std::size(WeekdayNames)); ++day) {
        QJsonArray intervals;
        // Every slot up to clsCoretimes::Max() is listed, unused ones included, so each day has
        // the same number of intervals.
        for (long ix = 0; ix < clsCoretimes::Max(); ++ix)
            intervals.append(clockText(coretimes.StartTime(day, ix)) + QLatin1Char('-')
                             + clockText(coretimes.StopTime(day, ix)));
        week.insert(WeekdayNames[day], intervals);
    }
    return week;
}

} // namespace

QJsonObject chartLook(const TavoraChartCtl &control)
{
    // The block as the file gets it, so whatever the control stores is shown and nothing else.
    clsPropertyBag block;
    control.WriteProperties(block);
    QJsonObject properties;
    QJsonObject stripeColors;
    QJsonObject stripeFormats;
    for (const QString &name : block.names()) {
        const QJsonValue value = jsonValue(block.get(name, {}));
        const std::optional<PropertyId> id = propertyIdOf(name);
        // The format test must come before the colour test, because an id at or above
        // FirstStripeFormat also passes the colour test. Names with no PropertyId go to the plain
        // properties.
        if (id && *id >= PropertyId::FirstStripeFormat)
            stripeFormats.insert(name, value);
        else if (id && *id >= PropertyId::FirstStripeColor)
            stripeColors.insert(name, value);
        else
            properties.insert(name, value);
    }
    return {{QStringLiteral("properties"), properties},
            {QStringLiteral("coreTimes"), coreTimes(*control.Coretimes())},
            {QStringLiteral("stripeColors"), stripeColors},
            {QStringLiteral("stripeFormats"), stripeFormats}};
}
