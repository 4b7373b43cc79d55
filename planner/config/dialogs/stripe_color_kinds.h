#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The stripes whose colours the stripe colour dialog edits: kind 0 weekdays (Sunday first),
// 1 months, 2 quarters, 3 years (by last digit).
struct StripeColorKind {
    long stripeType;
    const char *title;
};

inline constexpr int StripeColorKindCount = 4;

// The kind's stripe type and window title; none for a kind outside 0..3.
[[nodiscard]] const StripeColorKind *stripeColorKind(int kind);
// The entry names of a kind, in the locale's language for weekdays and months.
[[nodiscard]] QStringList stripeColorEntryNames(int kind, const QLocale &locale = QLocale());
