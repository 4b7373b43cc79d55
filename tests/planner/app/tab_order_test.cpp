#include "every_window_fixture.h"

#include "control/tavora_chart_ctl.h"
#include "summaries/frm_week_view.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QLayout>
#include <QTest>

using namespace korvane::test;

namespace {

// The field a focused widget belongs to: the editor inside a combo or spin box is its owner's
// part.
QWidget *fieldOf(QWidget *widget)
{
    while (widget && widget->parentWidget()
           && (qobject_cast<QComboBox *>(widget->parentWidget())
               || qobject_cast<QAbstractSpinBox *>(widget->parentWidget())))
        widget = widget->parentWidget();
    return widget;
}

// What Tab counts as one stop: of a group of buttons only one of which can be checked, Tab
// stops at one, and the arrows choose among them.
const QObject *stopOf(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || !button->isCheckable())
        return widget;
    if (button->group() && button->group()->exclusive())
        return button->group();
    return button->autoExclusive() ? button->parentWidget() : widget;
}

// The fields Tab should reach in a shown window: enabled, shown, taking the focus by Tab.
QList<QWidget *> tabStops(QWidget &window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool stop = widget->window() == &window && widget->isVisible()
                          && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                          && !widget->focusProxy();
        if (stop && !stops.contains(fieldOf(widget)))
            stops << fieldOf(widget);
    }
    return stops;
}

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const QString name = widget->objectName().isEmpty() ? widget->accessibleName()
                                                        : widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + name;
}

// How a window is read: row by row, or column by column where its columns are pages.
enum class Reading { Rows, Columns };

// The week's days stand as a diary's two pages, Monday to Wednesday on the left.
Reading readingOf(const QWidget &window)
{
    return qobject_cast<const frmWeekView *>(&window) ? Reading::Columns : Reading::Rows;
}

// Whether the user reads `a` before `b`. By rows: on one line (the middle of either lies within
// the other's height) the one further left, else the higher one. By columns: in one column (the
// two overlap in width) the higher one, else the one further left.
bool readBefore(const QRect &a, const QRect &b, Reading reading)
{
    if (reading == Reading::Columns) {
        const bool oneColumn = a.left() <= b.right() && b.left() <= a.right();
        return oneColumn ? a.top() < b.top() : a.left() < b.left();
    }
    const auto within = [](const QRect &r, int y) { return y >= r.top() && y <= r.bottom(); };
    if (within(a, b.center().y()) || within(b, a.center().y()))
        return a.left() < b.left();
    return a.top() < b.top();
}

// The layout items from `layout` down to the one that places `child`; empty when no layout
// places it.
QList<QLayoutItem *> layoutPath(QLayout *layout, const QWidget *child)
{
    if (!layout)
        return {};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == child)
            return {item};
        QList<QLayoutItem *> path = layoutPath(item->layout(), child);
        if (!path.isEmpty()) {
            path.prepend(item);
            return path;
        }
    }
    return {};
}

// Whether `a` is read before `b` in the window. What the eye takes as one block is read as one:
// a group (a group box, a page, a panel) and a column or row of a layout. So the comparison is
// between the outermost blocks that part the two: the children of the innermost widget holding
// both, then the items of the innermost layout placing both. A group's own check box comes before
// what it holds.
bool readBefore(const QWidget &window, const QWidget *a, const QWidget *b)
{
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return a->isAncestorOf(b);
    const QWidget *common = a->parentWidget();
    while (!common->isAncestorOf(b))
        common = common->parentWidget();
    const auto block = [common](const QWidget *widget) {
        while (widget->parentWidget() != common)
            widget = widget->parentWidget();
        return widget;
    };
    const QWidget *blockA = block(a);
    const QWidget *blockB = block(b);
    const QList<QLayoutItem *> pathA = layoutPath(common->layout(), blockA);
    const QList<QLayoutItem *> pathB = layoutPath(common->layout(), blockB);
    for (qsizetype i = 0; i < std::min(pathA.size(), pathB.size()); ++i) {
        if (pathA[i] != pathB[i])
            return readBefore(pathA[i]->geometry(), pathB[i]->geometry(), readingOf(window));
    }
    const auto place = [&](const QWidget *w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
    return readBefore(place(blockA), place(blockB), readingOf(window));
}

// Tab presses from the first stop until the focus comes back to it; a field reached twice before
// that ends the walk too. A table takes Tab from cell to cell before it lets the focus go on.
// The window's own focus is followed, so the walk needs no window activation, which the windows
// that follow the selected appointment take for themselves.
QList<QWidget *> tabWalk(QWidget &window, QWidget *first, qsizetype stops)
{
    constexpr qsizetype CellsToPass = 200;
    first->setFocus(Qt::TabFocusReason);
    if (fieldOf(window.focusWidget()) != first)
        return {};
    QList<QWidget *> walk{first};
    for (qsizetype press = 0; press < 2 * stops + CellsToPass; ++press) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QWidget *next = fieldOf(window.focusWidget());
        if (!next || next == walk.back())
            continue;
        if (next == walk.front())
            break;
        walk << next;
        if (walk.count(next) > 1)
            break;
    }
    return walk;
}

class TabOrderTest : public EveryWindowTest
{
protected:
    // Tab reaches every field once in reading order, then comes back to the first: only the wrap
    // from the last field to the first goes back up.
    static void expectReadingOrder(QWidget &window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const char *name = window.metaObject()->className();
        const QList<QWidget *> stops = tabStops(window);
        if (stops.isEmpty())
            return;
        const QList<QWidget *> walk = tabWalk(window, stops.front(), stops.size());
        ASSERT_FALSE(walk.isEmpty()) << name << " does not take the focus";

        QStringList backwards;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            const QWidget *from = walk[i];
            const QWidget *to = walk[(i + 1) % walk.size()];
            if (from && to && from != to && !readBefore(window, from, to))
                backwards << nameOf(from) + QStringLiteral(" -> ") + nameOf(to);
        }
        EXPECT_LE(backwards.size(), 1)
            << name << " goes back: " << backwards.join(QStringLiteral(", ")).toStdString();

        QSet<const QObject *> reached;
        for (const QWidget *field : walk)
            reached.insert(stopOf(field));
        QStringList unreached;
        for (QWidget *stop : stops) {
            if (!reached.contains(stopOf(stop)))
                unreached << nameOf(stop);
        }
        EXPECT_TRUE(unreached.isEmpty())
            << name << " never reaches " << unreached.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(walk.size(), QSet<QWidget *>(walk.begin(), walk.end()).size())
            << name << " reaches " << nameOf(walk.back()).toStdString() << " twice";
    }
};

} // namespace

// Tab walks every planner window as it is read, top to bottom and left to right, the buttons
// that end a dialog last; the chart is one stop among them.
TEST_F(TabOrderTest, TabFollowsTheReadingOrderOfEveryWindow)
{
    const QList<QWidget *> kept = keptWindows();
    for (QWidget *open : kept)
        expectReadingOrder(*open);
    const QList<QWidget *> mainStops = tabStops(*window);
    EXPECT_EQ(std::count_if(mainStops.begin(), mainStops.end(),
                            [&](const QWidget *stop) { return stop != &chart() && chart().isAncestorOf(stop); }),
              0);
    EXPECT_TRUE(mainStops.contains(&chart()));

    for (const DialogMaker &make : dialogs()) {
        const auto dialog = make();
        expectReadingOrder(*dialog);
    }
}
