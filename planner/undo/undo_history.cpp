/*
 * Records each user action as one undo step. The store calls BeginStep and EndStep around an
 * action, and the watch and created calls in between. Each of those notes an image only while a
 * step is open, and the watched lists keep the first note per folded key, so the before image is
 * the state at the action's start. Nested begins only raise a counter. The outermost EndStep
 * compares every noted image with the chart's current one and pushes a clsUndoStep when anything
 * differs.
 */
#include "undo/undo_history.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/key_folding.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "store/items.h"
#include "undo/undo_step.h"

clsUndoHistory::clsUndoHistory(TavoraChartCtl &chart, clsItems &items, QObject *parent)
    : QObject(parent), m_chart(chart), m_items(items)
{
    m_items.setStepRecorder(this);
}

clsUndoHistory::~clsUndoHistory()
{
    // Detaches only while still the store's recorder, so a history attached later stays attached
    // when this one is destroyed.
    if (m_items.StepRecorder() == this)
        m_items.setStepRecorder(nullptr);
}

void clsUndoHistory::Clear()
{
    m_stack.clear();
    // With the depth at zero, an EndStep still due from a step open during Clear finds nothing to
    // close and returns, so no half-recorded step is pushed.
    m_depth = 0;
    m_watchedItems.Clear();
    m_watchedRows.Clear();
    m_watchedStyles.Clear();
    m_watchedTasks.Clear();
    m_watchedDefaultStyle.Clear();
    m_watchedHeadingWidths.Clear();
}

void clsUndoHistory::BeginStep(const QString &text)
{
    // Only the outermost begin names the step: Begin("Move") followed by an inner Begin("Resize")
    // yields one step named Move.
    if (m_depth++ == 0)
        m_text = text;
}

void clsUndoHistory::EndStep()
{
    // An end without a begin leaves the depth at zero, and an inner end only counts down; nothing
    // is pushed yet.
    if (m_depth == 0 || --m_depth > 0)
        return;
    StepChanges changes;
    // A key no longer found gives no after image. An item noted and then deleted becomes a change
    // with a before image only; one noted as created and still there becomes a change with an
    // after image only.
    changes.items = m_watchedItems.Take([this](const QString &key) -> std::optional<ItemImage> {
        if (const auto item = FindByKey(*m_chart.GanttItems(), key))
            return ItemImageOf(*item);
        return std::nullopt;
    });
    changes.rows = m_watchedRows.Take([this](const QString &key) -> std::optional<RowImage> {
        if (const auto row = FindByKey(*m_chart.Rows(), key))
            return RowImageOf(*row);
        return std::nullopt;
    });
    changes.styles = m_watchedStyles.Take([this](const QString &key) -> std::optional<StyleImage> {
        if (const auto style = FindByKey(*m_chart.Styles(), key))
            return StyleImageOf(*style);
        return std::nullopt;
    });
    // Only noted values are read again, so the task list and heading widths are not imaged when
    // the action never touched them.
    if (m_watchedTasks.Noted())
        changes.tasks = m_watchedTasks.Take(TaskListImageOf(*m_chart.Tasks()));
    if (m_watchedDefaultStyle.Noted())
        changes.defaultItemStyle = m_watchedDefaultStyle.Take(m_chart.DefaultItemStyle());
    if (m_watchedHeadingWidths.Noted())
        changes.headingWidths = m_watchedHeadingWidths.Take(HeadingWidthsOf(m_chart));
    if (!changes.empty())
        m_stack.push(new clsUndoStep(m_chart, m_items, m_text, std::move(changes)));
}

void clsUndoHistory::WatchItem(const clsGanttItem &item)
{
    if (m_depth > 0)
        m_watchedItems.Note(foldedKey(item.Key()), ItemImageOf(item));
}

void clsUndoHistory::WatchImage(const ItemImage &image)
{
    if (m_depth > 0)
        m_watchedItems.Note(foldedKey(image.key), image);
}

void clsUndoHistory::WatchSeries(const QString &seriesId)
{
    if (m_depth == 0 || seriesId.isEmpty())
        return;
    const auto chartItems = m_chart.GanttItems();
    for (long position = 1; position <= chartItems->Count(); ++position) {
        const auto item = chartItems->mp_oAt(position);
        if (item->SeriesID() == seriesId)
            WatchItem(*item);
    }
}

void clsUndoHistory::ItemCreated(const QString &key)
{
    if (m_depth > 0)
        m_watchedItems.Note(foldedKey(key), std::nullopt);
}

void clsUndoHistory::WatchRow(const clsRow &row)
{
    if (m_depth > 0)
        m_watchedRows.Note(foldedKey(row.Key()), RowImageOf(row));
}

void clsUndoHistory::RowCreated(const QString &key)
{
    if (m_depth > 0)
        m_watchedRows.Note(foldedKey(key), std::nullopt);
}

void clsUndoHistory::WatchImage(const RowImage &image)
{
    if (m_depth > 0)
        m_watchedRows.Note(foldedKey(image.key), image);
}

void clsUndoHistory::WatchHeadingWidths(const HeadingWidths &before)
{
    if (m_depth > 0)
        m_watchedHeadingWidths.Note(before);
}

void clsUndoHistory::WatchStyle(const clsStyle &style)
{
    if (m_depth == 0)
        return;
    m_watchedStyles.Note(foldedKey(style.Key()), StyleImageOf(style));
    // A style edit also notes the default appointment style, so a change to that setting made by
    // the same action lands in this step.
    m_watchedDefaultStyle.Note(m_chart.DefaultItemStyle());
}

void clsUndoHistory::StyleCreated(const QString &key)
{
    if (m_depth == 0)
        return;
    m_watchedStyles.Note(foldedKey(key), std::nullopt);
    m_watchedDefaultStyle.Note(m_chart.DefaultItemStyle());
}

void clsUndoHistory::WatchTasks()
{
    if (m_depth > 0)
        m_watchedTasks.Note(TaskListImageOf(*m_chart.Tasks()));
}
