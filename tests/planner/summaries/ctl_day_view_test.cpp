/*
 * Tests the day view: a shown ctlDayView over the DaySummaryTest fixture, set to day D. The tests
 * work it through real mouse clicks from QTest on the header, cells and line selectors, and
 * through store calls (UpdateItem, Delete, Add) whose rebuilds a QSignalSpy on dataShown counts.
 * The helpers read back the result: keys() gives the list order and column() gives the text a grid
 * column shows. The fixture supplies the chart, the store, addItem, at(), movedTo and
 * dialogsShown.
 */
#include "day_summary_fixture.h"

#include "model/styles.h"
#include "render/colors.h"
#include "summaries/ctl_day_view.h"
#include "timescale/date_format.h"
#include "timescale/heading_stripes.h"
#include "timescale/views.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace korvane::test {
namespace {

class DayViewTest : public DaySummaryTest
{
protected:
    DayViewTest()
    {
        // The view must be shown for column widths, header positions and cell rectangles to be
        // real, because the clicks aim at them.
        view.resize(700, 400);
        view.show();
        // A time within D; the caption test shows that the view keeps only the date.
        view.setThisDay(at(D, 15));
    }

    void addAppointments()
    {
        // Added out of start order so that a sort is visible: "a" starts first at 08:00, so Start
        // ascending gives a, b, c.
        addItem("b", "R2", at(D, 9), at(D, 11));
        addItem("a", "R1", at(D, 8), at(D, 10));
        addItem("c", "R2", at(D, 13), at(D, 14));
        // The store only knows items added to the chart after it reads them again.
        store.ReadItems();
    }

    [[nodiscard]] QStringList keys() const
    {
        QStringList result;
        for (const auto &line : view.List().Lines())
            result << line.key();
        return result;
    }

    [[nodiscard]] QStringList column(int c) const
    {
        QStringList result;
        QAbstractItemModel *model = view.Grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            result << model->index(row, c).data().toString();
        return result;
    }

    void clickHeading(int section)
    {
        QHeaderView *header = view.Grid()->horizontalHeader();
        // sectionViewportPosition allows for scrolling, and the click goes to the header's
        // viewport, whose coordinates it uses.
        const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    [[nodiscard]] QPoint cellCentre(int row, int c) const
    {
        // visualRect is in the grid viewport's coordinates, which is where the clicks in the tests
        // are sent.
        return view.Grid()->visualRect(view.Grid()->model()->index(row, c)).center();
    }

    // Members are built before the constructor body runs, so the view exists when DayViewTest()
    // resizes and shows it.
    ctlDayView view{*this};
};

TEST_F(DayViewTest, GridShowsTheSixHeadingsAndThreeLineRows)
{
    QAbstractItemModel *model = view.Grid()->model();
    QStringList headings;
    for (int c = 0; c < 6; ++c) {
        headings << model->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), "Click here for sorting");
    }
    EXPECT_EQ(headings, QStringList({"Start", "End", "Resource", "Caption", "Text", "Tasks"}));
    // Columns 6 and 7 lie beyond the six headings and stay hidden.
    EXPECT_TRUE(view.Grid()->isColumnHidden(6));
    EXPECT_TRUE(view.Grid()->isColumnHidden(7));
    EXPECT_EQ(view.RowHeight(), 3 * view.OneLineRowHeight());
    // The Resource column takes a fifth of the width: 700 / 5 = 140 pixels.
    EXPECT_EQ(view.Grid()->columnWidth(2), view.width() / 5);
    for (int c : {0, 1}) {
        EXPECT_GT(view.Grid()->columnWidth(c), view.Grid()->fontMetrics().horizontalAdvance("88:888"));
        EXPECT_GE(view.Grid()->columnWidth(c), view.Grid()->horizontalHeader()->sectionSizeHint(c));
    }
    EXPECT_EQ(view.TimeTableButton()->text(), "Time Table");
    EXPECT_EQ(view.TimeTableButton()->toolTip(), "Open the time table for this date");
    // The button sits 1.2 button widths from the right edge: with a 100-pixel button, x = 700 −
    // 120 = 580.
    EXPECT_EQ(view.TimeTableButton()->x(),
              view.width() - qRound(1.2 * view.TimeTableButton()->width()));
}

TEST_F(DayViewTest, CaptionShowsTheDayInTheWeekdayStripeColours)
{
    // 12 March 2025 is a Wednesday: stripe entry 3.
    chart.SetStripeAppearance(ST_WEEKDAY, SC_BACKGROUNDCOLOR, 3, 0x0000FF);
    chart.SetStripeAppearance(ST_WEEKDAY, SC_FORECOLOR, 3, 0xFF0000);
    view.setThisDay(at(D, 18));
    EXPECT_EQ(view.ThisDay(), DateTime(D));
    EXPECT_EQ(view.CaptionBar()->text(), FormatDate(DateTime(D), "Long Date"));
    EXPECT_EQ(view.CaptionBar()->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(view.CaptionBar()->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// Right after a rebuild the list is "Start" ascending, so the first click gives descending.
TEST_F(DayViewTest, HeadingClicksSortAndARebuildReturnsToStart)
{
    addAppointments();
    view.ShowData();
    // With Caption already ascending, a click on the same heading flips it, giving c, b, a.
    view.SortBy(clsDayList::ColCaption, true);
    clickHeading(clsDayList::ColCaption);
    ASSERT_EQ(keys(), QStringList({"c", "b", "a"}));

    const QStringList ascending{"a", "b", "c"};
    const QStringList descending{"c", "b", "a"};
    for (const QStringList &expected : {ascending, descending, ascending}) {
        // The first click on a new column sorts ascending; later clicks on it toggle.
        clickHeading(clsDayList::ColStart);
        EXPECT_EQ(keys(), expected);
        EXPECT_EQ(view.Grid()->horizontalHeader()->sortIndicatorSection(), clsDayList::ColStart);
    }
    EXPECT_EQ(view.Grid()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    clickHeading(clsDayList::ColResource);
    // Resource sorts ascending on the first click: Bay 1 ("a") before the two Bay 2 lines.
    EXPECT_EQ(column(clsDayList::ColResource), QStringList({"Bay 1", "Bay 2", "Bay 2"}));
    view.ShowData();
    EXPECT_EQ(keys(), ascending);

    view.ShowData();
    // A toggle on Start gives descending, and the following rebuild keeps it.
    clickHeading(clsDayList::ColStart);
    view.ShowData();
    EXPECT_EQ(keys(), descending);
    EXPECT_EQ(view.Grid()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(DayViewTest, NotificationsRebuildOnlyForTheDay)
{
    addAppointments();
    addItem("away", "R1", at(D + 3, 8), at(D + 3, 9));
    store.ReadItems();
    view.Init();
    view.ShowData();
    // The spy starts after the first ShowData, so it counts only rebuilds caused by notifications.
    QSignalSpy rebuilt(&view, &ctlDayView::dataShown);

    auto away = chart.GanttItems()->Item("away");
    away->setStartDate(at(D, 6));
    away->setEndDate(at(D, 7));
    store.UpdateItem(away, QString());
    // Moving "away" onto D, at 06:00, makes it the first line.
    EXPECT_EQ(keys(), QStringList({"away", "a", "b", "c"}));

    auto c = chart.GanttItems()->Item("c");
    c->setStartDate(at(D + 1, 6));
    c->setEndDate(at(D + 1, 7));
    store.UpdateItem(c, QString());
    // Moving "c" to the next day removes it from the list; the two changes cost two rebuilds.
    EXPECT_EQ(keys(), QStringList({"away", "a", "b"}));
    EXPECT_EQ(rebuilt.count(), 2);

    // "c" is no longer listed: deleting it rebuilds nothing.
    ASSERT_TRUE(store.Delete(c, QString()));
    EXPECT_EQ(rebuilt.count(), 2);
    // "a" is listed, so deleting it triggers a rebuild.
    ASSERT_TRUE(store.Delete(chart.GanttItems()->Item("a"), QString()));
    EXPECT_EQ(keys(), QStringList({"away", "b"}));

    // A new appointment on the day shows at once; one elsewhere costs no rebuild.
    const int before = rebuilt.count();
    store.Add(addItem("later", "R1", at(D + 5, 6), at(D + 5, 7)), QString());
    EXPECT_EQ(rebuilt.count(), before);
    store.Add(addItem("new", "R1", at(D, 20), at(D, 21)), QString());
    EXPECT_EQ(keys(), QStringList({"away", "b", "new"}));

    view.ShutDown();
    store.Add(addItem("unheard", "R1", at(D, 5), at(D, 6)), QString());
    // After ShutDown the view no longer hears the store.
    EXPECT_FALSE(view.List().Contains("unheard"));
}

TEST_F(DayViewTest, StyledCellsTakeTheStyleCappedAtTheMaximumFont)
{
    chart.Styles()->Add("Big");
    auto big = chart.Styles()->Item("Big");
    QFont font("DejaVu Sans");
    font.setPointSizeF(72);
    big->setFont(font);
    big->setForeColor(0x0000FF); // red
    big->setBackColor(0x00FF00); // green
    chart.Styles()->Add("Small");
    auto small = chart.Styles()->Item("Small");
    font.setPointSizeF(1);
    small->setFont(font);
    chart.Rows()->Item("R1")->setStyleIndex("Big");
    addItem("a", "R1", at(D, 8), at(D, 10))->setStyleIndex("Small");
    addItem("b", "R2", at(D, 9), at(D, 10));
    view.ShowData();

    const QModelIndex resource = view.Grid()->model()->index(0, clsDayList::ColResource);
    // The 72-point font is capped at the maximum, while the 1-point font, being under it, keeps
    // its size.
    ASSERT_GT(view.MaximumFontSize(), 1.0);
    EXPECT_LT(view.MaximumFontSize(), 72.0);
    EXPECT_DOUBLE_EQ(resource.data(Qt::FontRole).value<QFont>().pointSizeF(), view.MaximumFontSize());
    EXPECT_EQ(resource.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(resource.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(resource.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    const QModelIndex caption = view.Grid()->model()->index(0, clsDayList::ColCaption);
    EXPECT_DOUBLE_EQ(caption.data(Qt::FontRole).value<QFont>().pointSizeF(), 1.0);
    // Row R2 and item "b" use the built-in style "0": the grid's own look.
    for (int c : {clsDayList::ColResource, clsDayList::ColCaption}) {
        const QModelIndex plain = view.Grid()->model()->index(1, c);
        EXPECT_FALSE(plain.data(Qt::FontRole).isValid());
        EXPECT_FALSE(plain.data(Qt::BackgroundRole).isValid());
    }
    // The maximum follows the line height.
    const double maximum = view.MaximumFontSize();
    view.setRowHeight(view.RowHeight() / 3);
    // A third of the row height allows roughly a third of the font size.
    EXPECT_NEAR(view.MaximumFontSize(), maximum / 3, 0.5);
}

TEST_F(DayViewTest, TimeTableMovesTheMainWindowToTheDay)
{
    QTest::mouseClick(view.TimeTableButton(), Qt::LeftButton);
    ASSERT_EQ(movedTo.size(), 1u);
    // The button moves the main window to the start of D, although the view was set to 15:00.
    EXPECT_EQ(movedTo.front(), DateTime(D));
}

TEST_F(DayViewTest, DoubleClickOpensTheDialogAndSelectsTheAppointment)
{
    addAppointments();
    SelectionListener listener;
    store.AddMessenger(listener);
    view.ShowData();

    // A double-click on a line's data follows the click that made it the current line.
    const QPoint cell = cellCentre(1, clsDayList::ColCaption);
    QTest::mouseClick(view.Grid()->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view.Grid()->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(store.SelectedItem(), "b");
    EXPECT_EQ(listener.selected, QStringList{"b " + view.ID()});

    // The line selector at the left opens it too.
    QHeaderView *selectors = view.Grid()->verticalHeader();
    // Five pixels into section 2 hits the selector of line "c".
    QTest::mouseDClick(selectors->viewport(), Qt::LeftButton, {},
                       QPoint(selectors->width() / 2, selectors->sectionViewportPosition(2) + 5));
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(store.SelectedItem(), "c");
    store.RemoveMessenger(listener);
}

TEST_F(DayViewTest, FontsizeReachesGridHeadingsAndCaption)
{
    const int oneLine = view.OneLineRowHeight();
    view.setFontsize(6);
    EXPECT_DOUBLE_EQ(view.Fontsize(), 6);
    EXPECT_DOUBLE_EQ(view.Grid()->horizontalHeader()->font().pointSizeF(), 6);
    EXPECT_DOUBLE_EQ(view.CaptionBar()->font().pointSizeF(), 6);
    // A smaller font shrinks the one-line height; column 0 must still fit "88:888".
    EXPECT_LT(view.OneLineRowHeight(), oneLine);
    EXPECT_GT(view.Grid()->columnWidth(0), view.Grid()->fontMetrics().horizontalAdvance("88:888"));
}

} // namespace
} // namespace korvane::test
