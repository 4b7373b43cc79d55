#pragma once

#include "model/chart_types.h"

// Whether a range placed on a row collides with one Gantt item of that row; S and E are the
// item's dates, A and B the tested ones, each taken in the order given (never swapped).
//
// For ordered ranges: the two overlap by a positive length, or share their start or their end.
// Ranges of positive length that only touch do not collide.
[[nodiscard]] constexpr bool rangeCollidesWithItem(DateTime S, DateTime E, DateTime A, DateTime B)
{
    return B == E || A == S            // same end or same start
           || (S < A && A < E)         // tested start strictly inside the item
           || (S < B && B < E)         // tested end strictly inside the item
           || (A < S && B > E)         // tested range strictly contains the item
           || (A > S && B < E);        // item strictly contains the tested range
}

// Whether a milestone at D collides with an item S..E: only strictly inside it, in either
// order of the item's dates; a milestone exactly on an end of the item does not.
[[nodiscard]] constexpr bool milestoneCollidesWithItem(DateTime S, DateTime E, DateTime D)
{
    return (S < D && D < E) || (E < D && D < S);
}
