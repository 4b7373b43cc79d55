#pragma once

#include "korvane_gantt_internal.h"

#include <QString>

#include <optional>

// The one test of whether a text reads as a number, used for collection addresses and for key
// validation: optional blanks and sign, digits, an optional fraction and exponent.
[[nodiscard]] KORVANE_GANTT_INTERNAL std::optional<double> readAsNumber(const QString &text);
[[nodiscard]] inline bool readsAsNumber(const QString &text) { return readAsNumber(text).has_value(); }

// Conversion to a 32-bit integer as the platform does it: halves round to even. Throws ChartError
// 6 "Overflow" outside the 32-bit range.
[[nodiscard]] KORVANE_GANTT_INTERNAL long roundToLong(double value);
