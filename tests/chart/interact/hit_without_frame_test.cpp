#include "pointer_fixture.h"

#include "model/paint_suppressor.h"

#include <QRegularExpression>

namespace {

using namespace korvane::test;

// A change followed at once by a hit test, with no frame painted and no pointer movement
// between: the bar is found where the change put it. The fixture's item 1 lies on row 2 from
// 10:30 to 11:30; the changes that would paint anyway (scrolling, resizing) run while painting
// is held back, the others with AutomaticRedraw off.
class HitWithoutFrame : public PointerTest
{
public:
    HitWithoutFrame()
    {
        itemIndex = addItem(2, 30, 90);
        ctl.setAutomaticRedraw(false);
    }

    [[nodiscard]] TavoraChartCtl &chart() { return ctl; }
    [[nodiscard]] std::shared_ptr<clsRow> rowAt(long r) const { return row(r); }
    [[nodiscard]] std::shared_ptr<clsGanttItem> itemAt(long i) const { return item(i); }

    void addRows(int count)
    {
        const long first = ctl.Rows()->mp_oEngine().m_lCount() + 1;
        for (long r = first; r < first + count; ++r)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(r));
    }

    // The middle of row `r` when the rows are shown from row `first`, from the rows' heights
    // alone (the rows' stored pixels are the last frame's).
    [[nodiscard]] int middleOf(long r, long first = 1) const
    {
        long top = ctl.mt_TopClientArea();
        for (long p = first; p < r; ++p)
            top += row(p)->Height() + 1;
        return int(top + row(r)->Height() / 2);
    }
    // x of `m` minutes after 10:00 at `minutesPerPixel`.
    [[nodiscard]] int xOf(double m, double minutesPerPixel = 1) const
    {
        return int(ctl.mt_TimeLineLeft() + m / minutesPerPixel);
    }

protected:
    long itemIndex = 0;
};

struct ChangeCase {
    const char *name;
    // Runs before the change, followed by a frame.
    void (*prepare)(HitWithoutFrame &);
    void (*change)(HitWithoutFrame &);
    // Where the bar lies after the change.
    QPoint (*where)(const HitWithoutFrame &);
};

class HitAfterChange : public HitWithoutFrame, public ::testing::WithParamInterface<ChangeCase>
{
};

void noPreparation(HitWithoutFrame &) {}

const ChangeCase changeCases[] = {
    {"a taller row above", noPreparation,
     [](HitWithoutFrame &t) { t.rowAt(1)->setHeight(80); },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(60), t.middleOf(2)); }},
    {"zoomed in to half a minute a pixel", noPreparation,
     [](HitWithoutFrame &t) { t.chart().setZoomFactor(4); },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(75, 0.5), t.middleOf(2)); }},
    {"a narrower fixed column", noPreparation,
     [](HitWithoutFrame &t) { t.chart().setFixedColumnWidth(60); },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(40), t.middleOf(2)); }},
    {"the item's dates set by the host", noPreparation,
     [](HitWithoutFrame &t) {
         t.itemAt(1)->setStartDate(at(200));
         t.itemAt(1)->setEndDate(at(260));
     },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(230), t.middleOf(2)); }},
    {"the item moved to another row by the host", noPreparation,
     [](HitWithoutFrame &t) { t.itemAt(1)->setRowKey(QStringLiteral("R4")); },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(60), t.middleOf(4)); }},
    {"scrolled down one row", [](HitWithoutFrame &t) { t.addRows(10); },
     [](HitWithoutFrame &t) {
         const PaintSuppressor hold(&t.chart().mp_oModel());
         t.chart().setFirstVisibleRow(2);
     },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(60), t.middleOf(2, 2)); }},
    {"grown until every row fits",
     [](HitWithoutFrame &t) {
         t.addRows(10);
         t.chart().setFirstVisibleRow(3);
     },
     [](HitWithoutFrame &t) {
         const PaintSuppressor hold(&t.chart().mp_oModel());
         t.chart().resize(800, 900);
     },
     [](const HitWithoutFrame &t) { return QPoint(t.xOf(60), t.middleOf(2)); }},
};

TEST_P(HitAfterChange, FindsTheBarWhereTheChangePutIt)
{
    const ChangeCase &c = GetParam();
    c.prepare(*this);
    ctl.Redraw();
    c.change(*this);
    const QPoint bar = c.where(*this);

    const PointerHit hit = ctl.mp_oHitTester().mp_oClassify(bar.x(), bar.y());
    EXPECT_EQ(hit.test, HitTest::Item);
    EXPECT_EQ(ctl.mp_oHitTester().ItemUnderPointer(), itemIndex);

    // The next frame paints the bar there too.
    ctl.Redraw();
    const auto painted = item(itemIndex);
    EXPECT_TRUE(painted->Visible());
    EXPECT_TRUE(painted->LeftTrim() <= bar.x() && bar.x() <= painted->RightTrim()
                && painted->Top() <= bar.y() && bar.y() <= painted->Bottom());
}

INSTANTIATE_TEST_SUITE_P(Changes, HitAfterChange, ::testing::ValuesIn(changeCases),
                         [](const ::testing::TestParamInfo<ChangeCase> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

// A press with no movement before it, straight after the host moved the bar, selects the bar
// at its new place; the row and the click go to it too.
TEST_F(HitWithoutFrame, APressRightAfterAMoveByTheHostSelectsTheBar)
{
    ctl.Redraw();
    item(itemIndex)->setRowKey(QStringLiteral("R4"));
    const QPoint bar(xOf(60), middleOf(4));
    EXPECT_EQ(ctl.mp_lReturnRowIndexByPosition(bar.y()), 4);
    press(bar);
    release(bar);
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), itemIndex);
    EXPECT_TRUE(mainEvents().contains(QStringLiteral("GanttItemClick")));
}

} // namespace
