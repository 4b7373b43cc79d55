#include "pointer_fixture.h"

#include "interact/tool_tip.h"

namespace {

using namespace korvane::test;

// On row 2 "Oil change" 10:30-11:30 (selected) and "Tyres" 12:00-13:00; on row 3 "Brake check"
// 10:30-11:30. Tool tips show plain times.
class MouseRefusal : public PointerTest
{
protected:
    MouseRefusal()
    {
        ctl.setToolTipFormatZoom0To9(QStringLiteral("hh:nn"));
        oil = addItem(2, 30, 90);
        item(oil)->setCaption(QStringLiteral("Oil change"));
        item(addItem(2, 120, 180))->setCaption(QStringLiteral("Tyres"));
        item(addItem(3, 30, 90))->setCaption(QStringLiteral("Brake check"));
        ctl.setSelectedGanttItemIndex(oil);
        layout();
    }

    long oil = 0;
};

// A drag that a collision refuses shows the no-drop pointer and names the collision on the
// tool tip's second line; where it collides with nothing the tool tip has one line.
TEST_F(MouseRefusal, ToolTipNamesTheCollision)
{
    const struct {
        const char *what;
        double from;
        long fromRow;
        double to;
        long toRow;
        const char *line;
        QPoint free;
    } cases[] = {
        {"move onto another item", 60, 2, 60, 3, "Conflict with Brake check (10:30 - 11:30)",
         point(60, 5)},
        {"stretch into a neighbour", 89, 2, 150, 2, "Conflict with Tyres (12:00 - 13:00)",
         point(100, 2)},
        {"add across an item", 150, 3, 60, 3, "Conflict with Brake check (10:30 - 11:30)",
         point(110, 3)},
    };
    for (const auto &c : cases) {
        hover(point(c.from, c.fromRow));
        press(point(c.from, c.fromRow));
        moveTo(point(c.to, c.toRow));
        const QString text = ctl.mp_oToolTip().text();
        EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor) << c.what;
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n') + QString::fromUtf8(c.line)))
            << c.what << ": " << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << c.what;
        // At a free place the tool tip says only the range.
        moveTo(c.free);
        EXPECT_FALSE(ctl.mp_oToolTip().text().contains(QLatin1Char('\n'))) << c.what;
        ctl.CancelUIOperations();
        release(c.free);
    }
    EXPECT_DOUBLE_EQ(item(oil)->StartDate(), at(30));
    EXPECT_DOUBLE_EQ(item(oil)->EndDate(), at(90));
}

} // namespace
