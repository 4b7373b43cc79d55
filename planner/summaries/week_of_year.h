#pragma once

#include <QString>

#include <cstdint>

// A week as the weekly summary counts them: Monday to Sunday, week 1 being the week that holds
// the year's first Thursday, and the week's year the year that holds its Thursday.
struct IsoWeek {
    int week = 1;
    int year = 1900;
    std::int64_t monday = 0; // day number (days since 30 December 1899)

    // The week's caption: "5.KW 2025".
    [[nodiscard]] QString Label() const;
};

[[nodiscard]] IsoWeek IsoWeekOf(std::int64_t dayNumber);
