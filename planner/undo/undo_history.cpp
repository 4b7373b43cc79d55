#include "undo/undo_history.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/key_folding.h"
#include "model/rows.h"
#include "store/items.h"
#include "undo/undo_step.h"

clsUndoHistory::clsUndoHistory(TavoraChartCtl &chart, clsItems &items, QObject *parent)
    : QObject(parent), m_chart(chart), m_items(items)
{
    m_items.setStepRecorder(this);
}

clsUndoHistory::~clsUndoHistory()
{
    if (m_items.StepRecorder() == this)
        m_items.setStepRecorder(nullptr);
}

void clsUndoHistory::Clear()
{
    m_stack.clear();
    m_depth = 0;
    m_watchedItems.Clear();
    m_watchedRows.Clear();
}

void clsUndoHistory::BeginStep(const QString &text)
{
    if (m_depth++ == 0)
        m_text = text;
}

void clsUndoHistory::EndStep()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    auto items = m_watchedItems.Take([this](const QString &key) -> std::optional<ItemImage> {
        if (const auto item = FindByKey(*m_chart.GanttItems(), key))
            return ItemImageOf(*item);
        return std::nullopt;
    });
    auto rows = m_watchedRows.Take([this](const QString &key) -> std::optional<RowImage> {
        if (const auto row = FindByKey(*m_chart.Rows(), key))
            return RowImageOf(*row);
        return std::nullopt;
    });
    if (!items.empty() || !rows.empty())
        m_stack.push(new clsUndoStep(m_chart, m_items, m_text, std::move(items), std::move(rows)));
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
