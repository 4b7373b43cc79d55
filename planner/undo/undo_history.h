#pragma once

#include "store/step_recorder.h"
#include "undo/step_changes.h"

#include <QObject>
#include <QUndoStack>

class TavoraChartCtl;
class clsItems;

// The undo history of one edit session: the steps of the user's actions on a QUndoStack. While
// a step is open it keeps the images of the appointments, rows, styles and the task list the
// action is about to change and the keys of those it makes; closing the step takes their images
// after, drops what did not change and pushes the rest as one step. It attaches itself to the
// store as its recorder.
class clsUndoHistory : public QObject, public iStepRecorder
{
    Q_OBJECT

public:
    clsUndoHistory(TavoraChartCtl &chart, clsItems &items, QObject *parent = nullptr);
    ~clsUndoHistory() override;

    [[nodiscard]] QUndoStack &Stack() { return m_stack; }
    [[nodiscard]] bool Recording() const { return m_depth > 0; }
    // Forgets every step (a new session, a reload); a step being recorded is dropped too.
    void Clear();

    void BeginStep(const QString &text) override;
    void EndStep() override;
    void WatchItem(const clsGanttItem &item) override;
    void WatchSeries(const QString &seriesId) override;
    void ItemCreated(const QString &key) override;
    void WatchRow(const clsRow &row) override;
    void RowCreated(const QString &key) override;
    void WatchStyle(const clsStyle &style) override;
    void StyleCreated(const QString &key) override;
    void WatchTasks() override;
    // Images taken earlier, before the action began (the chart moves an item or a row, or sizes
    // a row, before it says so).
    void WatchImage(const ItemImage &image);
    void WatchImage(const RowImage &image);
    void WatchHeadingWidths(const HeadingWidths &before);

private:
    TavoraChartCtl &m_chart;
    clsItems &m_items;
    QUndoStack m_stack;
    int m_depth = 0;
    QString m_text;
    clsWatchedObjects<ItemImage> m_watchedItems;
    clsWatchedObjects<RowImage> m_watchedRows;
    clsWatchedObjects<StyleImage> m_watchedStyles;
    clsWatchedValue<TaskListImage> m_watchedTasks;
    clsWatchedValue<QString> m_watchedDefaultStyle;
    clsWatchedValue<HeadingWidths> m_watchedHeadingWidths;
};
