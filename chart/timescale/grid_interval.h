#pragma once

#include <QString>

#include <optional>

// A grid spacing: grid lines every `factor` units of `interval`.
struct GridSpacing {
    long factor = 15;
    QString interval = QStringLiteral("n");
};

// Reads a GridInterval text such as "15n" or "2WW": the leading digits are the factor, the rest
// the interval ("n", "s", "h", "d", "ww", "m", "q" or "yyyy", letter case ignored). Nothing for an
// empty text. Throws ChartError 13 "Type mismatch" when no digits lead, 6 "Overflow" for a factor
// beyond 32 bits, and 50170 "Invalid GridInterval" for any other interval or a factor of 0.
[[nodiscard]] std::optional<GridSpacing> parseGridInterval(const QString &text);

// The text GridInterval reads back: the factor followed by the interval ("15n").
[[nodiscard]] QString gridIntervalText(const GridSpacing &spacing);
