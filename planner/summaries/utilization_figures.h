#pragma once

#include <QLocale>
#include <QString>

// What a utilization cell shows: the booked share of the available time with both in hours
// ("31.25% (2.50/8.00)") and the level 0-5 of the colour scale.
struct UtilizationFigure {
    QString text;
    int level = 0;
    friend bool operator==(const UtilizationFigure &, const UtilizationFigure &) = default;
};

inline constexpr int UtilizationLevelCount = 6;

// The percentage of `capacity` minutes taken by `booked` minutes, to four decimals; 0 when
// nothing is booked or nothing is available.
[[nodiscard]] double UtilizationPercent(long booked, long capacity);

// Level 0 "No entries" for 0, then the bands <=25%, <=50%, <=85%, <=100% and above, each reaching
// a tenth past its round figure.
[[nodiscard]] int UtilizationLevel(double percent);

// The cell of `booked` minutes against `capacity` minutes, numbers in the locale's decimal
// separator. Time booked on a day without capacity reads ">100%" with the hours, level 5.
[[nodiscard]] UtilizationFigure UtilizationCell(long booked, long capacity,
                                                const QLocale &locale = QLocale());
