/*
 * Checks the window's rules as free functions, without a window: the resolution menu's texts and
 * neighbour levels, the step a time line move takes at each zoom level, and the text and button
 * state that edit mode and another planner's lock give. Each rule is checked against a table of
 * cases.
 */
#include "document/edit_state.h"
#include "document/resolution.h"
#include "document/timeline_step.h"

#include <gtest/gtest.h>

namespace {

TEST(Resolution, TextsAndNeighbours)
{
    const QStringList &texts = ResolutionTexts();
    ASSERT_EQ(texts.size(), ResolutionCount);
    EXPECT_EQ(texts.first(), QStringLiteral("1 Second"));
    EXPECT_EQ(texts[12], QStringLiteral("6 Hours"));
    EXPECT_EQ(texts.last(), QStringLiteral("1 Week"));
    // Neighbours stop at the ends: the finest level stays 0 and the coarsest stays 15.
    EXPECT_EQ(FinerResolution(12), 11);
    EXPECT_EQ(FinerResolution(0), 0);
    EXPECT_EQ(CoarserResolution(12), 13);
    EXPECT_EQ(CoarserResolution(15), 15);
}

// One step is five units of the zoom level's unit; whole-day moves replace minutes and hours.
TEST(TimeLineStep, StepTable)
{
    struct Case {
        int zoom;
        bool wholeDay;
        int steps;
        TimeLineStep expected;
    };
    // Without whole-day moves the amount is five times steps in the level's unit, e.g. zoom 4 with
    // -5 steps gives -25 minutes. Whole-day moves replace only minute and hour levels: zoom 12
    // still moves 25 days, while zoom 5 moves one day in the sign of steps, whatever their count.
    const Case cases[] = {
        {0, false, 1, {false, 0, QStringLiteral("n"), 5}},
        {4, false, -5, {false, 0, QStringLiteral("n"), -25}},
        {7, false, 1, {false, 0, QStringLiteral("h"), 5}},
        {7, false, 5, {false, 0, QStringLiteral("h"), 25}},
        {7, false, -1, {false, 0, QStringLiteral("h"), -5}},
        {12, false, 1, {false, 0, QStringLiteral("d"), 5}},
        {12, true, 5, {false, 0, QStringLiteral("d"), 25}},
        {14, false, -1, {false, 0, QStringLiteral("d"), -5}},
        {15, false, 1, {false, 0, QStringLiteral("m"), 5}},
        {5, true, 1, {true, 1, {}, 0}},
        {5, true, 5, {true, 1, {}, 0}},
        {9, true, -5, {true, -1, {}, 0}},
        {2, true, -1, {true, -1, {}, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeLineStepFor(c.zoom, c.wholeDay, c.steps), c.expected)
            << "zoom " << c.zoom << " whole day " << c.wholeDay << " steps " << c.steps;
}

TEST(EditState, StateTextAndButton)
{
    struct Case {
        bool editMode;
        bool lockedByOther;
        EditState state;
        const char *text;
        bool enabled;
    };
    // Another planner's lock only shows "*Locked*" when this planner is not editing; during its
    // own edit mode the Save button stays enabled.
    const Case cases[] = {
        {false, false, EditState::Edit, "F12 *Edit*", true},
        {true, false, EditState::Save, "F12 *Save*", true},
        {true, true, EditState::Save, "F12 *Save*", true},
        {false, true, EditState::Locked, "*Locked*", false},
    };
    for (const auto &c : cases) {
        const EditState state = EditStateFor(c.editMode, c.lockedByOther);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(EditStateText(state), QString::fromUtf8(c.text));
        EXPECT_EQ(EditStateButtonEnabled(state), c.enabled);
    }
}

} // namespace
