#pragma once

#include <QString>

// The number a text begins with, the way the planner reads numbers typed or stored as text:
// leading blanks, an optional sign, digits with an optional fraction and exponent; whatever follows
// is ignored ("12 days" reads as 12). A text that does not begin with a number reads as 0.
[[nodiscard]] double LeadingNumber(const QString &text);

// LeadingNumber rounded to a 32-bit integer (halves to even); `fallback` when it does not fit.
[[nodiscard]] long LeadingInteger(const QString &text, long fallback = 0);
