/*
 * Turns the QVariant field values of the companion program's records into text, dates and customer
 * identifiers. It builds an appointment's lines from a vehicle record and its customer's record,
 * and an empty field yields empty text.
 */
#include "external/vehicle_record.h"

#include "common/date_text.h"
#include "external/companion_automation.h"
#include "timescale/date_time.h"

#include <cmath>
#include <limits>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString PhonePrefix = QStringLiteral("Phone: ");

QString line(const QString &text)
{
    return text + LineEnd;
}

// Field 65, a blank and field 4, without leading blanks.
QString modelLine(const QString &make, const QString &model)
{
    QString text = make + QLatin1Char(' ') + model;
    qsizetype first = 0;
    // Only leading blanks go, so with an empty make the line is the model alone, without the
    // joining blank.
    while (first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    return text.mid(first);
}

// A date field adds its label and "MM/YY" to line 3; anything else adds nothing.
QString datePart(const QString &label, const QVariant &value)
{
    const auto date = FieldDate(value);
    return date ? label + MonthYear(*date) : QString();
}

} // namespace

QString FieldText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

std::optional<QDate> FieldDate(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? std::optional(value.toDate()) : std::nullopt;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? std::optional(value.toDateTime().date())
                                            : std::nullopt;
    case QMetaType::QString:
        if (const auto day = ReadDateText(value.toString().trimmed()))
            return toQDateTime(*day).date();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<qint32> FieldCustomerId(const QVariant &value)
{
    // A text must be a whole number after trimming: " 42 " gives 42, while "4.0" gives none.
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint32 id = value.toString().trimmed().toInt(&ok);
        return ok ? std::optional(id) : std::nullopt;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Any other value must convert to a number with no fraction that lies inside the 32-bit range:
    // 42.0 gives 42, while 42.5 and 3e9 give none.
    if (!ok || value.isNull() || number != std::trunc(number) ||
        number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

QString MonthYear(QDate date)
{
    // The month and the last two digits of the year, each padded to two digits: month 9 gives
    // "09", and a year ending in 5 gives "05".
    return QStringLiteral("%1/%2")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString VehicleLines(iAutomationObject &vehicle)
{
    const QString title = FieldText(vehicle.field(VehicleField::Title));
    const QString make = FieldText(vehicle.field(VehicleField::Make));
    const QString model = FieldText(vehicle.field(VehicleField::Model));
    const QString type = FieldText(vehicle.field(VehicleField::Type));
    const QString registration =
        datePart(QStringLiteral(" Registration:"), vehicle.field(VehicleField::Registration));
    const QString inspection = datePart(QStringLiteral(" HU:"), vehicle.field(VehicleField::Inspection));
    return line(title) + line(modelLine(make, model)) + line(type + registration + inspection);
}

QString CustomerLines(iAutomationObject &customer)
{
    // The first phone line is written even when the field is empty, leaving just the prefix.
    QString text = line(PhonePrefix + FieldText(customer.field(CustomerField::Phone)));
    const QString second = FieldText(customer.field(CustomerField::SecondPhone));
    if (!second.isEmpty())
        text += line(PhonePrefix + second);
    return text;
}
