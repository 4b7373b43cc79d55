#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class TavoraChartCtl;
class clsGanttItem;
class clsRow;

// The chart as assistive tools see it: the time line first, then the rows in view, each holding
// the appointments drawn on it. The parts are made when a tool asks for them and kept while
// their object lives, so a tool that holds a part keeps talking to the same one.
class clsChartAccessible final : public QAccessibleWidget
{
public:
    explicit clsChartAccessible(TavoraChartCtl *chart);
    ~clsChartAccessible() override;

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface *focusChild() const override;

    [[nodiscard]] TavoraChartCtl *chart() const;
    // The rows in view, and the appointments drawn on a row in order of start.
    [[nodiscard]] std::vector<std::shared_ptr<clsRow>> rowsInView() const;
    [[nodiscard]] std::vector<std::shared_ptr<clsGanttItem>> itemsOn(const clsRow &row) const;
    // The parts of a row and of an appointment; nullptr for none.
    [[nodiscard]] QAccessibleInterface *rowPart(const std::shared_ptr<clsRow> &row) const;
    [[nodiscard]] QAccessibleInterface *itemPart(const std::shared_ptr<clsGanttItem> &item) const;

private:
    QAccessibleInterface *part(const void *object,
                               const std::function<QAccessibleInterface *()> &make) const;
    mutable QHash<const void *, QAccessible::Id> m_parts;
};

// Gives every chart control the interface above; the first control calls it.
void installChartAccessibility();

// Hears every announcement below before the platform does; for tests, since a platform without
// assistive tools (offscreen) drops them.
using AccessibleAnnouncementListener = std::function<void(QAccessibleEvent &)>;
void setAccessibleAnnouncementListener(AccessibleAnnouncementListener listener);

// Tells assistive tools that the selected appointment now has the focus (the keyboard moved the
// selection), or that its name changed (the keyboard moved it).
void announceSelectedItem(TavoraChartCtl &chart, QAccessible::Event event);

// Tells assistive tools that other rows or another span of time came into view: the rows they
// hold are stale, and so is the time line's description when it moved.
void announceScrolled(TavoraChartCtl &chart, bool timeLineMoved);
