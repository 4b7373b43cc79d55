#include "interact/key_codes.h"
#include "rowops_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

using korvane::test::EventRecorder;
using korvane::test::only;
using korvane::test::RowopsChart;

using RowopsKeys = RowopsChart;

// Every key goes to the host with its virtual-key code and shift mask, and a key that types a
// character also as that character.
TEST_F(RowopsKeys, KeysArePassedToTheHost)
{
    EventRecorder events(ctl);
    const auto arguments = [&](const char *name) {
        QList<int> values;
        const auto recorded = events.of(name);
        for (const QVariant &value : recorded.front().args)
            values << value.toInt();
        return values;
    };
    QTest::keyClick(&ctl, Qt::Key_A);
    EXPECT_EQ(events.names().filter("Key"), QStringList({"KeyDown", "KeyPress", "KeyUp"}));
    EXPECT_EQ(arguments("KeyDown"), QList<int>({65, 0}));
    EXPECT_EQ(arguments("KeyPress"), QList<int>({'a'}));
    EXPECT_EQ(arguments("KeyUp"), QList<int>({65, 0}));

    events.clear();
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier,
                      QStringLiteral("A"));
    QApplication::sendEvent(&ctl, &shifted);
    EXPECT_EQ(arguments("KeyDown"), QList<int>({65, SHIFT_MASK | CTRL_MASK}));
    EXPECT_EQ(arguments("KeyPress"), QList<int>({'A'}));

    // A key without a character raises no KeyPress.
    events.clear();
    QTest::keyClick(&ctl, Qt::Key_F5);
    EXPECT_EQ(events.names().filter("Key"), QStringList({"KeyDown", "KeyUp"}));
    EXPECT_EQ(arguments("KeyUp"), QList<int>({116, 0}));
}

// Page Down and Page Up move the rows a page at the key's release; paging up from the second
// page shows the first row again (value 1, never 0).
TEST_F(RowopsKeys, PagingThroughTheRows)
{
    addHeadings({100});
    addRows(20);
    ASSERT_FALSE(ctl.vsbVertical()->isHidden());
    const int page = ctl.vsbVertical()->pageStep();
    ASSERT_GT(page, 1);
    EventRecorder events(ctl);

    QTest::keyClick(&ctl, Qt::Key_PageDown);
    EXPECT_EQ(ctl.FirstVisibleRow(), 1 + page);
    EXPECT_EQ(only(events.names(), {"KeyDown", "KeyPress", "Scroll", "KeyUp"}),
              QStringList({"KeyDown", "Scroll", "KeyUp"}));

    QTest::keyClick(&ctl, Qt::Key_PageUp);
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);
    EXPECT_EQ(ctl.vsbVertical()->value(), 1);

    // The last page stops at the last row.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&ctl, Qt::Key_PageDown);
    EXPECT_EQ(ctl.FirstVisibleRow(), 20);

    // A key press alone does not page.
    const int lastPage = ctl.vsbVertical()->pageStep();
    QTest::keyPress(&ctl, Qt::Key_PageUp);
    EXPECT_EQ(ctl.FirstVisibleRow(), 20);
    QTest::keyRelease(&ctl, Qt::Key_PageUp);
    EXPECT_EQ(ctl.FirstVisibleRow(), std::max(1, 20 - lastPage));
}

// Without the vertical scroll bar the rows do not page.
TEST_F(RowopsKeys, NoPagingWhileAllRowsFit)
{
    addHeadings({100});
    addRows(3);
    ASSERT_TRUE(ctl.vsbVertical()->isHidden());
    EventRecorder events(ctl);
    QTest::keyClick(&ctl, Qt::Key_PageDown);
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);
    EXPECT_EQ(events.count("Scroll"), 0);
}
