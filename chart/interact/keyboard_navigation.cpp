/*
 * Picks the appointment a key selects from lists of reachable targets, all ranked by one reading
 * order: row, then start, then chart index, so equal starts break the same way everywhere.
 */
#include "interact/keyboard_navigation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

bool readsBefore(const KeyTarget &a, const KeyTarget &b)
{
    return std::tie(a.row, a.start, a.index) < std::tie(b.row, b.start, b.index);
}

} // namespace

long neighbourOnRow(std::vector<KeyTarget> row, long current, int direction)
{
    // Sorts a copy, so the caller's list keeps its order.
    std::sort(row.begin(), row.end(), readsBefore);
    const auto at = std::find_if(row.begin(), row.end(),
                                 [current](const KeyTarget &t) { return t.index == current; });
    if (at == row.end())
        return 0;
    // Example: when current is first and direction is -1, position is -1, so the function returns
    // 0.
    const auto position = at - row.begin() + direction;
    if (position < 0 || position >= std::ssize(row))
        return 0;
    return row[std::size_t(position)].index;
}

long nearestOnRow(const std::vector<KeyTarget> &row, DateTime start)
{
    const KeyTarget *best = nullptr;
    for (const KeyTarget &target : row) {
        if (!best) {
            best = &target;
            continue;
        }
        const double distance = std::abs(target.start - start);
        const double bestDistance = std::abs(best->start - start);
        // Equal distances fall back to reading order, so the earlier start, or else the lower
        // index, wins.
        if (distance < bestDistance || (distance == bestDistance && readsBefore(target, *best)))
            best = &target;
    }
    return best ? best->index : 0;
}

long firstInReadingOrder(const std::vector<KeyTarget> &targets, bool last)
{
    if (targets.empty())
        return 0;
    const auto found = last ? std::max_element(targets.begin(), targets.end(), readsBefore)
                            : std::min_element(targets.begin(), targets.end(), readsBefore);
    return found->index;
}
