#include "rowops_fixture.h"

using korvane::test::Region;
using korvane::test::RowopsRegions;

namespace {

struct AllowCase {
    const char *property;
    void (TavoraChartCtl::*setAllowed)(bool);
    Region region;
    PointerShape shape; // the pointer of the drag, which must never show while it is off
};

struct RowopsAllow : RowopsRegions, ::testing::WithParamInterface<AllowCase> {
    // Everything one of these drags could change.
    [[nodiscard]] QStringList snapshot() const
    {
        return rowKeys()
               << QString::number(row(2).Height()) << heading(1).Caption()
               << QString::number(heading(1).Width()) << QString::number(ctl.FixedColumnWidth())
               << QString::number(ctl.TimeLineStart(), 'f', 8);
    }
};

} // namespace

// With its Allow… property off a drag changes nothing and its pointer never shows; with the
// property on the same drag does change the chart.
TEST_P(RowopsAllow, DragIsOffWithItsProperty)
{
    const AllowCase &c = GetParam();
    const auto [from, to] = dragOf(c.region);
    const QStringList before = snapshot();

    (ctl.*c.setAllowed)(false);
    hover(from);
    EXPECT_NE(pointer(), c.shape);
    QTest::mousePress(&ctl, Qt::LeftButton, {}, from);
    EXPECT_NE(pointer(), c.shape);
    QTest::mouseMove(&ctl, to);
    EXPECT_NE(pointer(), c.shape);
    QTest::mouseRelease(&ctl, Qt::LeftButton, {}, to);
    EXPECT_EQ(snapshot(), before);

    (ctl.*c.setAllowed)(true);
    ctl.Redraw();
    drag(from, to);
    EXPECT_NE(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EachProperty, RowopsAllow,
    ::testing::Values(
        AllowCase{"AllowRowSize", &TavoraChartCtl::setAllowRowSize, Region::RowEdge,
                  PointerShape::SizeRow},
        AllowCase{"AllowRowSwap", &TavoraChartCtl::setAllowRowSwap, Region::SelectedRow,
                  PointerShape::DragRow},
        AllowCase{"AllowRowHeadingSize", &TavoraChartCtl::setAllowRowHeadingSize,
                  Region::HeadingEdge, PointerShape::SizeHeading},
        AllowCase{"AllowRowHeadingSwap", &TavoraChartCtl::setAllowRowHeadingSwap,
                  Region::SelectedHeading, PointerShape::DragHeading},
        AllowCase{"AllowFixedColumnSize", &TavoraChartCtl::setAllowFixedColumnSize,
                  Region::Divider, PointerShape::SizeDivider},
        AllowCase{"AllowTimeLineScroll", &TavoraChartCtl::setAllowTimeLineScroll,
                  Region::TimeLine, PointerShape::ScrollTimeLine}),
    [](const ::testing::TestParamInfo<AllowCase> &info) {
        return std::string(info.param.property);
    });
