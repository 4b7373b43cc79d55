#include "every_window_fixture.h"

#include "control/tavora_chart_ctl.h"

#include <QAbstractSpinBox>
#include <QComboBox>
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

// Whether the user reads `a` before `b`: on one line (the middle of either lies within the
// other's height) the one further left, else the higher one.
bool readBefore(const QRect &a, const QRect &b)
{
    const auto within = [](const QRect &r, int y) { return y >= r.top() && y <= r.bottom(); };
    if (within(a, b.center().y()) || within(b, a.center().y()))
        return a.left() < b.left();
    return a.top() < b.top();
}

// Whether `a` is read before `b` in the window: a group (a group box, a page, a panel) is read
// as one block, so the comparison is between the children of the innermost widget holding both.
bool readBefore(const QWidget &window, const QWidget *a, const QWidget *b)
{
    const auto holder = [](const QWidget *widget, const QWidget *ancestor) {
        while (widget->parentWidget() != ancestor)
            widget = widget->parentWidget();
        return widget;
    };
    const QWidget *common = a->parentWidget();
    while (common != &window && !common->isAncestorOf(b))
        common = common->parentWidget();
    const QWidget *blockA = a == common ? a : holder(a, common);
    const QWidget *blockB = b == common ? b : holder(b, common);
    const auto place = [&](const QWidget *w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
    return readBefore(place(blockA), place(blockB));
}

// Tab presses from the first stop until the focus comes back to it; a field reached twice before
// that ends the walk too.
QList<QWidget *> tabWalk(QWidget &window, QWidget *first, qsizetype stops)
{
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget *> walk{fieldOf(QApplication::focusWidget())};
    for (qsizetype press = 0; press <= 2 * stops; ++press) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused->window() != &window)
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget *next = fieldOf(QApplication::focusWidget());
        if (!next)
            break;
        if (next == walk.front() || walk.contains(next)) {
            if (next != walk.front())
                walk << next;
            break;
        }
        walk << next;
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
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const char *name = window.metaObject()->className();
        const QList<QWidget *> stops = tabStops(window);
        if (stops.isEmpty())
            return;
        const QList<QWidget *> walk = tabWalk(window, stops.front(), stops.size());

        QStringList backwards;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            const QWidget *from = walk[i];
            const QWidget *to = walk[(i + 1) % walk.size()];
            if (from && to && from != to && !readBefore(window, from, to))
                backwards << nameOf(from) + QStringLiteral(" -> ") + nameOf(to);
        }
        EXPECT_LE(backwards.size(), 1)
            << name << " goes back: " << backwards.join(QStringLiteral(", ")).toStdString();

        QStringList unreached;
        for (QWidget *stop : stops) {
            if (!walk.contains(stop))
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
                            [&](const QWidget *stop) { return chart().isAncestorOf(stop); }),
              0);
    EXPECT_TRUE(mainStops.contains(&chart()));

    for (const DialogMaker &make : dialogs()) {
        const auto dialog = make();
        expectReadingOrder(*dialog);
    }
}
