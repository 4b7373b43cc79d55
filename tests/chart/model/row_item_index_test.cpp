/*
 * Checks the per-row range index: rebuild takes entries of position, row key, start, end and an
 * open-ended flag and replaces whatever it held, and appendCandidates adds one row's matching
 * positions to a vector.
 */
#include "model/row_item_index.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<long> candidates(const clsRowItemIndex &index, const QString &row, DateTime from,
                             DateTime to)
{
    std::vector<long> positions;
    index.appendCandidates(row, from, to, positions);
    std::sort(positions.begin(), positions.end());
    return positions;
}

} // namespace

// Each row answers with its items that overlap the range (touching counts), open-ended items
// always, and a long item from far before the range is still found.
TEST(RowItemIndex, FindsTheItemsOfARowThatMayOverlapARange)
{
    clsRowItemIndex index;
    index.rebuild({
        {1, QStringLiteral("R1"), 10.0, 10.5, false},
        {2, QStringLiteral("R1"), 12.0, 12.5, false},
        {3, QStringLiteral("R2"), 10.0, 10.5, false},
        {4, QStringLiteral("r1"), 1.0, 30.0, false},
        {5, QStringLiteral("R1"), 8.0, 9.0, false},
        {6, QStringLiteral("R1"), 0.0, 0.0, true},
        {7, QStringLiteral("R1"), 11.0, 11.0, false},
    });
    // From 10.5 to 11.0 on R1: 1 ends at 10.5 and 7 sits at 11.0, both touching; 4 is filed as r1
    // yet found, spanning 1 to 30; 6 is open-ended; 2 starts at 12 and 5 ends at 9, so both are
    // left out.
    EXPECT_EQ(candidates(index, QStringLiteral("R1"), 10.5, 11.0), (std::vector<long>{1, 4, 6, 7}));
    EXPECT_EQ(candidates(index, QStringLiteral("R2"), 10.5, 11.0), (std::vector<long>{3}));
    EXPECT_EQ(candidates(index, QStringLiteral("R2"), 10.6, 11.0), (std::vector<long>{}));
    EXPECT_EQ(candidates(index, QStringLiteral("Nobody"), 0, 100), (std::vector<long>{}));
}

TEST(RowItemIndex, RebuildForgetsTheOldItems)
{
    clsRowItemIndex index;
    index.rebuild({{1, QStringLiteral("R1"), 10.0, 10.5, false}});
    index.rebuild({{1, QStringLiteral("R2"), 10.0, 10.5, false}});
    EXPECT_TRUE(candidates(index, QStringLiteral("R1"), 0, 100).empty());
    EXPECT_EQ(candidates(index, QStringLiteral("R2"), 0, 100), (std::vector<long>{1}));
}
