#pragma once

#include "control/tavora_chart_ctl.h"
#include "event_recorder.h"
#include "model/row_headings.h"
#include "model/rows.h"

#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace korvane::test {

// The names among `names` that `wanted` lists, in their order: painting raises draw events of
// its own in between.
inline QStringList only(const QStringList &names, const QStringList &wanted)
{
    QStringList result;
    for (const QString &name : names) {
        if (wanted.contains(name))
            result << name;
    }
    return result;
}

// A shown control of 600 x 400 pixels with the default properties, driven by real mouse and key
// events. Rows are keyed R1, R2, ...; the cell of row Rk under heading h reads "Rk.h", so a
// test can see which cell stands where.
struct RowopsChart : ::testing::Test {
    RowopsChart()
    {
        ctl.resize(600, 400);
        ctl.InitProperties();
        ctl.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ctl));
    }

    void addHeadings(std::initializer_list<long> widths)
    {
        for (const long width : widths)
            ctl.RowHeadings()->Add(QStringLiteral("H%1").arg(ctl.RowHeadings()->Count() + 1), width);
    }

    void addRows(int count)
    {
        for (int i = 1; i <= count; ++i) {
            const QString key = QStringLiteral("R%1").arg(i);
            ctl.Rows()->Add(key);
            const auto row = ctl.Rows()->Item(key);
            for (long h = 1; h <= row->mp_lRowValueCount(); ++h)
                row->RowValue(h)->setCaption(QStringLiteral("%1.%2").arg(key).arg(h));
        }
        ctl.Redraw();
    }

    [[nodiscard]] clsRow &row(long position) const { return *ctl.Rows()->mp_oAt(position); }
    [[nodiscard]] clsRowHeading &heading(long position) const
    {
        return *ctl.RowHeadings()->mp_oAt(position);
    }
    [[nodiscard]] QStringList rowKeys() const
    {
        QStringList keys;
        for (long p = 1; p <= ctl.Rows()->Count(); ++p)
            keys << row(p).Key();
        return keys;
    }
    [[nodiscard]] QStringList cells(long position) const
    {
        QStringList captions;
        for (long h = 1; h <= row(position).mp_lRowValueCount(); ++h)
            captions << row(position).mp_oRowValueAt(h)->Caption();
        return captions;
    }
    // The middle of a row in the first heading's column.
    [[nodiscard]] QPoint inRow(long position) const
    {
        return {int(heading(1).Left() + 10), int((row(position).Top() + row(position).Bottom()) / 2)};
    }
    [[nodiscard]] QPoint inHeading(long position) const
    {
        return {int((heading(position).Left() + heading(position).Right()) / 2), 30};
    }
    [[nodiscard]] PointerShape pointer() const { return ctl.mp_oMouseState().pointer; }

    // The idle pointer decides what a press starts; the selected item of a row or heading is
    // recognised from the second position over it, so the pointer rests there twice.
    void hover(QPoint at)
    {
        QTest::mouseMove(&ctl, at);
        QTest::mouseMove(&ctl, at + QPoint(0, 1));
        QTest::mouseMove(&ctl, at);
    }
    void click(QPoint at)
    {
        hover(at);
        QTest::mouseClick(&ctl, Qt::LeftButton, {}, at);
    }
    // Hover, press, one step to `to`, release there.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        hover(from);
        QTest::mousePress(&ctl, button, {}, from);
        QTest::mouseMove(&ctl, to);
        QTest::mouseRelease(&ctl, button, {}, to);
    }

    TavoraChartCtl ctl;
};

// The places where each operation starts.
enum class Region { RowEdge, SelectedRow, HeadingEdge, SelectedHeading, Divider, TimeLine };

// Two headings of 100 in a fixed column of 150, six rows, heading 1 and row 2 (its first cell)
// selected, the time line at 10:00 on 1 March 2024 at 5 minutes per pixel.
struct RowopsRegions : RowopsChart {
    RowopsRegions()
    {
        addHeadings({100, 100});
        addRows(6);
        ctl.setFixedColumnWidth(150);
        ctl.setSelectedRowHeadingIndex(1);
        ctl.setSelectedRowIndex(2);
        ctl.setSelectedRowValueIndex(1);
        ctl.setZoomFactor(6);
        ctl.PositionTimeLine(45352.0 + 10.0 / 24.0);
        ctl.Redraw();
    }

    // Where a drag of each operation starts and where it ends.
    [[nodiscard]] std::pair<QPoint, QPoint> dragOf(Region region) const
    {
        switch (region) {
        case Region::RowEdge:
            return {{50, int(row(2).Bottom() + 2)}, {50, 250}};
        case Region::SelectedRow:
            return {inRow(2), inRow(5)};
        case Region::HeadingEdge:
            return {{int(heading(1).Right() - 1), 30}, {140, 30}};
        case Region::SelectedHeading:
            return {inHeading(1), {int(heading(2).Left() + 20), 30}};
        case Region::Divider:
            return {{int(ctl.mt_AfterFixedColumnPosition() - 3), 200}, {60, 200}};
        case Region::TimeLine:
            return {{400, 30}, {300, 30}};
        }
        return {};
    }
};

} // namespace korvane::test
