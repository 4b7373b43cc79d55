/*
 * Generates the dates of a recurring series from a master appointment. Each kind maps through a
 * table to an interval code for the date arithmetic and to a weekday mask. SeriesDates steps the
 * day forward and drops days the mask rejects. For each kept day it asks the caller's callbacks
 * whether the range is free, has the caller create it, and asks whether to go on after a
 * collision. The table's order must follow SeriesKind, because kinds index it and names are found
 * by position.
 */
#include "editing/series_rule.h"

#include "model/chart_error.h"
#include "timescale/date_math.h"
#include "timescale/date_time.h"

#include <array>
#include <cmath>

namespace {

struct KindRule {
    SeriesKind kind;
    const char *name;
    // The date arithmetic's interval code of one step.
    const char *step;
    // Weekdays kept, Monday = 1 ... Sunday = 7; an empty mask keeps every day.
    std::array<bool, 8> kept;
};

// An all-false mask stands for every day; index 0 is never read, because weekdays run from 1 to 7.
constexpr std::array<bool, 8> EveryDay{};
constexpr std::array<bool, 8> MondayToFriday{false, true, true, true, true, true, false, false};
constexpr std::array<bool, 8> MondayToSaturday{false, true, true, true, true, true, true, false};
constexpr std::array<bool, 8> Weekend{false, false, false, false, false, false, true, true};

constexpr std::array<KindRule, 8> KindRules{{
    {SeriesKind::Daily, "Daily", "d", EveryDay},
    {SeriesKind::MondayToFriday, "MO-FR", "d", MondayToFriday},
    {SeriesKind::MondayToSaturday, "MO-SA", "d", MondayToSaturday},
    {SeriesKind::Weekend, "SA-SU", "d", Weekend},
    {SeriesKind::Weekly, "Weekly", "ww", EveryDay},
    {SeriesKind::Monthly, "Monthly", "m", EveryDay},
    {SeriesKind::Quarterly, "Quarterly", "q", EveryDay},
    {SeriesKind::Yearly, "Yearly", "yyyy", EveryDay},
}};

const KindRule &ruleOf(SeriesKind kind)
{
    // The enum value is the index, so KindRules must list the kinds in SeriesKind order.
    return KindRules[static_cast<size_t>(kind)];
}

// Monday = 1 ... Sunday = 7.
int isoWeekDay(DateTime day)
{
    // The mapping below takes Sunday as 1: 1 becomes 7, 2 becomes 1 and 7 becomes 6.
    const int sundayFirst = weekDayOfDayNumber(static_cast<std::int64_t>(std::floor(day)));
    return sundayFirst == 1 ? 7 : sundayFirst - 1;
}

bool keeps(const KindRule &rule, DateTime day)
{
    // The all-false mask is tested before indexing, because every one of its entries would reject
    // the day.
    if (rule.kept == EveryDay)
        return true;
    return rule.kept[static_cast<size_t>(isoWeekDay(day))];
}

const DateTime DefaultEndDate = joinDateTime(dayNumberFromCivil(2199, 12, 31), 0, 0, 0);

} // namespace

const QStringList &SeriesKindNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (const KindRule &rule : KindRules)
            all << QString::fromLatin1(rule.name);
        return all;
    }();
    return names;
}

std::optional<SeriesKind> SeriesKindFromName(const QString &name)
{
    const qsizetype index = SeriesKindNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    // The names were built from the table in order, so a name's position is its table index.
    return KindRules[static_cast<size_t>(index)].kind;
}

std::optional<QString> SeriesInputError(const SeriesRequest &request)
{
    if (request.interval < 1)
        return QStringLiteral("The minimum interval is 1!");
    if (request.count < 1 && !request.endDate)
        return QStringLiteral("Enter a number for iteration or a date for the last appointment");
    return std::nullopt;
}

std::vector<SeriesDate> SeriesDates(const SeriesRequest &request, const SeriesQuestions &questions)
{
    const KindRule &rule = ruleOf(request.kind);
    const clsMath math;
    const DateTime endDate = request.endDate.value_or(DefaultEndDate);
    const long limit = request.count >= 1 ? request.count : MaximumSeriesDates;
    DateTime day = std::floor(request.masterStart);
    // The time of day is split off so that each step adds whole units to a midnight day; the
    // master's start time and duration are then restored. Example: a master from 9:30 to 11:00
    // gives every kept day 9:30-11:00.
    const DateTime timeOfDay = request.masterStart - day;
    const DateTime duration = request.masterEnd - request.masterStart;

    std::vector<SeriesDate> dates;
    long counted = 0;
    for (;;) {
        try {
            // The first step comes before any check, so the master's own day is never produced.
            // Each step goes from the previous day, whether that day was kept or not.
            day = math.dtDateAdd(QString::fromLatin1(rule.step), request.interval, day);
        } catch (const ChartError &) {
            break; // past the calendar's last date: as if past the end date
        }
        if (day > endDate)
            break;
        if (questions.checking)
            questions.checking(day);
        if (!keeps(rule, day))
            continue;
        // Filtered days do not count. Example: a count of 3 yields three dates, skipped ones
        // included.
        if (++counted > limit)
            break;
        const DateTime start = day + timeOfDay;
        const DateTime end = start + duration;
        const bool free = questions.isFree(start, end);
        if (free && questions.create)
            questions.create(start, end);
        // A date that collides still goes into the list, marked as skipped.
        dates.push_back({start, end, !free});
        if (!free && !questions.goOnAfterCollision(start))
            break;
    }
    return dates;
}
