#include "pointer_fixture.h"

#include "control/accessible_text.h"
#include "control/chart_accessible.h"
#include "timescale/date_time.h"

#include <QAccessible>

#include <vector>

namespace {

using namespace korvane::test;

// Names in the user's words: caption, resource, day and times; the end names its day only when
// it is another one, and an empty caption or resource is left out.
TEST(AccessibleText, AppointmentNames)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const auto on = [](int day, int hour, int minute) {
        return fromQDateTime(QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC));
    };
    const struct {
        const char *caption;
        const char *row;
        DateTime start, end;
        const char *expected;
    } cases[] = {
        {"Oil change", "Bay 1", on(14, 8, 0), on(14, 9, 30),
         "Oil change, Bay 1, Monday 14 December 08:00 to 09:30"},
        {"Tyres", "Bay 2", on(14, 22, 0), on(15, 1, 15),
         "Tyres, Bay 2, Monday 14 December 22:00 to Tuesday 15 December 01:15"},
        {"", "Bay 1", on(16, 7, 5), on(16, 7, 50), "Bay 1, Wednesday 16 December 07:05 to 07:50"},
        {"  ", "", on(16, 7, 5), on(16, 7, 50), "Wednesday 16 December 07:05 to 07:50"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(accessibleItemName(QString::fromUtf8(c.caption), QString::fromUtf8(c.row),
                                     c.start, c.end, english),
                  QString::fromUtf8(c.expected));
}

// Every event the chart tells assistive tools, with the name of what it concerns.
struct Announcement {
    QAccessible::Event type;
    QString name;
};
std::vector<Announcement> announced;

// Row 1 "Bay 1": "Oil change" 10:30-11:00 and "Tyres" 11:30-12:00, and "Late" far beyond the
// view; row 2 without a caption and without appointments. The chart has the focus.
class ChartAccessibility : public PointerTest
{
protected:
    ChartAccessibility()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        row(1)->setCaption(QStringLiteral("Bay 1"));
        oil = addItem(1, 30, 60);
        item(oil)->setCaption(QStringLiteral("Oil change"));
        tyres = addItem(1, 90, 120);
        item(tyres)->setCaption(QStringLiteral("Tyres"));
        item(addItem(1, 3000, 3030))->setCaption(QStringLiteral("Late"));
        ctl.activateWindow();
        ctl.setFocus();
        layout();
        setAccessibleAnnouncementListener([](QAccessibleEvent &event) {
            QAccessibleInterface *about = event.accessibleInterface();
            announced.push_back({event.type(), about ? about->text(QAccessible::Name) : QString()});
        });
        announced.clear();
        chart = QAccessible::queryAccessibleInterface(&ctl);
    }
    ~ChartAccessibility() override
    {
        setAccessibleAnnouncementListener(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    [[nodiscard]] QAccessibleInterface *firstRow() const { return chart->child(1); }

    long oil = 0;
    long tyres = 0;
    QAccessibleInterface *chart = nullptr;
};

// The time line, then one child per row in view; a row holds the appointments drawn on it, in
// order of start, named for a listener.
TEST_F(ChartAccessibility, RowsHoldTheAppointmentsInView)
{
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->childCount(), 6);
    QAccessibleInterface *timeLine = chart->child(0);
    EXPECT_EQ(timeLine->text(QAccessible::Name), QStringLiteral("Time line"));
    EXPECT_TRUE(timeLine->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Friday 1 March 10:00 to ")))
        << timeLine->text(QAccessible::Description).toStdString();

    QAccessibleInterface *bay = firstRow();
    EXPECT_EQ(bay->text(QAccessible::Name), QStringLiteral("Bay 1"));
    EXPECT_EQ(chart->indexOfChild(bay), 1);
    ASSERT_EQ(bay->childCount(), 2);
    EXPECT_EQ(bay->child(0)->text(QAccessible::Name),
              QStringLiteral("Oil change, Bay 1, Friday 1 March 10:30 to 11:00"));
    EXPECT_EQ(bay->child(1)->text(QAccessible::Name),
              QStringLiteral("Tyres, Bay 1, Friday 1 March 11:30 to 12:00"));
    EXPECT_EQ(bay->indexOfChild(bay->child(1)), 1);
    EXPECT_EQ(bay->child(1)->parent(), bay);
    EXPECT_EQ(bay->child(0), bay->child(0));
    EXPECT_TRUE(bay->rect().contains(bay->child(0)->rect()));
    EXPECT_EQ(chart->childAt(bay->child(1)->rect().center().x(),
                             bay->child(1)->rect().center().y()),
              bay);

    QAccessibleInterface *empty = chart->child(2);
    EXPECT_EQ(empty->text(QAccessible::Name), QStringLiteral("R2"));
    EXPECT_EQ(empty->childCount(), 0);

    // A removed appointment's part says it is gone.
    QAccessibleInterface *tyresPart = bay->child(1);
    ctl.GanttItems()->Remove(QString::number(tyres));
    layout();
    EXPECT_FALSE(tyresPart->isValid());
    EXPECT_EQ(bay->childCount(), 1);
}

// The selected appointment is selected, and focused while the chart has the focus.
TEST_F(ChartAccessibility, SelectionAndFocusAreStates)
{
    ctl.setSelectedGanttItemIndex(tyres);
    const auto states = [&](int i) { return firstRow()->child(i)->state(); };
    EXPECT_FALSE(states(0).selected);
    EXPECT_TRUE(states(0).selectable);
    EXPECT_TRUE(states(1).selected);
    ASSERT_TRUE(ctl.hasFocus());
    EXPECT_TRUE(states(1).focused);
    EXPECT_EQ(chart->focusChild(), firstRow()->child(1));
    ctl.clearFocus();
    EXPECT_FALSE(states(1).focused);
}

// A key that moves the selection moves the focus of assistive tools with it; a key that moves
// the appointment tells its new name, unless the host refused the move.
TEST_F(ChartAccessibility, KeysAnnounceTheSelection)
{
    QTest::keyClick(&ctl, Qt::Key_Home);
    QTest::keyClick(&ctl, Qt::Key_Right);
    std::vector<QString> focused;
    for (const Announcement &a : announced) {
        if (a.type == QAccessible::Focus)
            focused.push_back(a.name);
    }
    EXPECT_EQ(focused, (std::vector<QString>{
                           QStringLiteral("Oil change, Bay 1, Friday 1 March 10:30 to 11:00"),
                           QStringLiteral("Tyres, Bay 1, Friday 1 March 11:30 to 12:00")}));

    announced.clear();
    QTest::keyClick(&ctl, Qt::Key_Right, Qt::AltModifier);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back().type, QAccessible::NameChanged);
    EXPECT_EQ(announced.back().name,
              QStringLiteral("Tyres, Bay 1, Friday 1 March 11:45 to 12:15"));

    // A move the host refuses changes no name.
    QObject::connect(&ctl, &TavoraChartCtl::EndGanttItemMove,
                     [](E_GANTTMOVETYPE, long, DateTime, DateTime, long, bool &Cancel) {
                         Cancel = true;
                     });
    announced.clear();
    QTest::keyClick(&ctl, Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(announced.empty());
}

// Assistive tools hear when other rows come into view, and when the time line moves its
// description too; a frame that scrolls nothing tells nothing. A tool that then reads the chart
// again finds the rows now in view. (Without assistive tools, as on the platform the tests run
// on, Qt drops the events before an update handler sees them; the listener hears each one as Qt
// is handed it.)
TEST_F(ChartAccessibility, ScrollingTellsWhatCameIntoView)
{
    for (int i = 6; i <= 30; ++i)
        ctl.Rows()->Add(QStringLiteral("R%1").arg(i));
    layout();
    announced.clear();
    const auto types = [] {
        std::vector<QAccessible::Event> seen;
        for (const Announcement &a : announced)
            seen.push_back(a.type);
        return seen;
    };

    layout();
    EXPECT_TRUE(announced.empty());

    ctl.setFirstVisibleRow(3);
    EXPECT_EQ(types(), std::vector<QAccessible::Event>{QAccessible::VisibleDataChanged});
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front().name, QStringLiteral("Chart"));
    EXPECT_EQ(firstRow()->text(QAccessible::Name), QStringLiteral("R3"));

    announced.clear();
    ctl.PositionTimeLine(at(60));
    EXPECT_EQ(types(), (std::vector<QAccessible::Event>{QAccessible::VisibleDataChanged,
                                                        QAccessible::DescriptionChanged}));
    ASSERT_EQ(announced.size(), 2U);
    EXPECT_EQ(announced.back().name, QStringLiteral("Time line"));
    EXPECT_TRUE(chart->child(0)->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Friday 1 March 11:00 to ")));

    // Page Down scrolls as the scroll bar does.
    announced.clear();
    QTest::keyClick(&ctl, Qt::Key_PageDown);
    EXPECT_EQ(types(), std::vector<QAccessible::Event>{QAccessible::VisibleDataChanged});
    EXPECT_GT(ctl.FirstVisibleRow(), 3);
}

} // namespace
