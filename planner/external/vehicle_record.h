#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class iAutomationObject;

// The text a vehicle looked up in the companion program gives an appointment: three lines of the
// vehicle, then the customer's phone numbers, each line ending in carriage return and line feed.

// Field numbers of the vehicle and customer records.
namespace VehicleField {
constexpr qint16 Vin = 1;
constexpr qint16 Type = 3;
constexpr qint16 Model = 4;
constexpr qint16 Registration = 9;
constexpr qint16 Inspection = 10;
constexpr qint16 CustomerId = 14;
constexpr qint16 Title = 15;
constexpr qint16 Make = 65;
} // namespace VehicleField

namespace CustomerField {
constexpr qint16 Phone = 8;
constexpr qint16 SecondPhone = 59;
} // namespace CustomerField

// A field as text; an empty field is an empty text.
[[nodiscard]] QString FieldText(const QVariant &value);
// A field that holds a date, or a text that reads as one in the user's locale.
[[nodiscard]] std::optional<QDate> FieldDate(const QVariant &value);
// The customer a vehicle belongs to: a whole number that fits 32 bits; none for an empty field
// or anything else.
[[nodiscard]] std::optional<qint32> FieldCustomerId(const QVariant &value);
// "MM/YY".
[[nodiscard]] QString MonthYear(QDate date);

// Lines 1 to 3 from the current record of the vehicle object, read in field order.
[[nodiscard]] QString VehicleLines(iAutomationObject &vehicle);
// Line 4 and, when there is a second number, line 5 from the current customer record.
[[nodiscard]] QString CustomerLines(iAutomationObject &customer);
