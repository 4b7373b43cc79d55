#pragma once

#include <QString>

class clsGanttItem;
class clsItems;
class clsRow;
class clsStyle;
class iStepRecorder;

// One user action as one undo step: opened by the constructor, closed by the destructor, whatever
// way the action leaves. Without a history attached to the store it does nothing.
class clsStepScope
{
public:
    clsStepScope(clsItems &items, const QString &text);
    ~clsStepScope();
    clsStepScope(const clsStepScope &) = delete;
    clsStepScope &operator=(const clsStepScope &) = delete;

    void Watch(const clsGanttItem &item);
    void WatchRow(const clsRow &row);
    // The row and every appointment on it (removing a row takes its appointments along).
    void WatchRowWithItems(const clsRow &row);
    void RowCreated(const QString &key);
    void WatchStyle(const clsStyle &style);
    void StyleCreated(const QString &key);
    void WatchTasks();
    // The item and, when it belongs to a series, every other appointment of that series.
    void WatchWithSeries(const clsGanttItem &item);

    // "move of 'Oil change'"; an appointment without caption is "an appointment".
    [[nodiscard]] static QString Name(const QString &action, const QString &caption);

private:
    clsItems &m_items;
    iStepRecorder *m_recorder;
};
