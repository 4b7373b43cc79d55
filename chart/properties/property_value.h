#pragma once

#include "properties/property_table.h"

#include <QFont>
#include <QVariant>

// The value of a property in the one form the control keeps for its kind: bool, int, QString,
// double (DateTime), uint (OLE_COLOR) or QFont. Values of another but compatible type are
// converted (a number for a Boolean, a signed colour, a numeric text); anything else throws
// ChartError 13 "Type mismatch", and a number outside the kind's range throws 6 "Overflow".
[[nodiscard]] QVariant coercePropertyValue(PropertyKind kind, const QVariant &value);

// A font reduced to what the block keeps of it: name, size, bold, italic and underline.
[[nodiscard]] QFont blockFont(const QFont &font);
