#include "rowops_fixture.h"

using korvane::test::Region;
using korvane::test::RowopsRegions;

namespace {

struct Frame {
    long left, top, right, bottom;
    bool operator==(const Frame &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Frame &f)
{
    return out << f.left << ',' << f.top << ',' << f.right << ',' << f.bottom;
}

struct RowopsFrames : RowopsRegions, ::testing::WithParamInterface<Region> {
    [[nodiscard]] Frame focus()
    {
        clsGraphics &surface = ctl.mp_oGraphics();
        return {surface.FocusLeft(), surface.FocusTop(), surface.FocusRight(), surface.FocusBottom()};
    }
    // The frame a drag step to `to` shows for each operation.
    [[nodiscard]] Frame expectedFrame(Region region, QPoint to) const
    {
        const long x = to.x();
        const long y = to.y();
        switch (region) {
        case Region::RowEdge: // a 2-pixel band across the control
            return {0, y, ctl.width(), y + 2};
        case Region::SelectedRow: // the row under the pointer
            return {row(5).Left(), row(5).Top(), row(5).Right(), row(5).Bottom()};
        case Region::HeadingEdge: // a 2-pixel band over the whole height
            return {x, 0, x + 2, ctl.height()};
        case Region::SelectedHeading: // the visible part of the heading under the pointer
            return {heading(2).LeftTrim(), heading(2).Top(), heading(2).RightTrim(),
                    heading(2).Bottom()};
        case Region::Divider: // down to the bottom of the fixed column
            return {x, 0, x + 2, ctl.mt_FixedColBottomMargin()};
        case Region::TimeLine: // the time line does not follow the pointer
            return {0, 0, 0, 0};
        }
        return {};
    }
};

} // namespace

// Each drag step shows where the operation would land; the release takes the frame away.
TEST_P(RowopsFrames, DragStepShowsItsFrame)
{
    const auto [from, to] = dragOf(GetParam());
    const Frame expected = expectedFrame(GetParam(), to);
    hover(from);
    QTest::mousePress(&ctl, Qt::LeftButton, {}, from);
    QTest::mouseMove(&ctl, to);
    EXPECT_EQ(focus(), expected);
    QTest::mouseRelease(&ctl, Qt::LeftButton, {}, to);
    EXPECT_EQ(focus(), (Frame{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(EachOperation, RowopsFrames,
                         ::testing::Values(Region::RowEdge, Region::SelectedRow,
                                           Region::HeadingEdge, Region::SelectedHeading,
                                           Region::Divider, Region::TimeLine));
