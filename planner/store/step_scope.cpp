/*
 * Forwards the notes of one user action to the store's step recorder. The recorder is taken once,
 * at construction, so the destructor's EndStep goes to the same recorder as the constructor's
 * BeginStep. Every method does nothing when the store has no recorder.
 */
#include "store/step_scope.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "store/step_recorder.h"

clsStepScope::clsStepScope(clsItems &items, const QString &text)
    : m_items(items), m_recorder(items.StepRecorder())
{
    if (m_recorder)
        m_recorder->BeginStep(text);
}

clsStepScope::~clsStepScope()
{
    if (m_recorder)
        m_recorder->EndStep();
}

void clsStepScope::Watch(const clsGanttItem &item)
{
    if (m_recorder)
        m_recorder->WatchItem(item);
}

void clsStepScope::WatchRow(const clsRow &row)
{
    if (m_recorder)
        m_recorder->WatchRow(row);
}

void clsStepScope::WatchRowWithItems(const clsRow &row)
{
    if (!m_recorder)
        return;
    m_recorder->WatchRow(row);
    // The recorder hears of the row first, then of each appointment placed on it, found through
    // the chart's item collection by the row's key.
    clsGanttItems &items = *m_items.Chart().GanttItems();
    // A copy: the positions are read while the row's index stays as it is.
    const std::vector<long> positions = items.mp_ItemsOnRow(row.Key());
    for (long position : positions)
        m_recorder->WatchItem(*items.mp_oAt(position));
}

void clsStepScope::RowCreated(const QString &key)
{
    if (m_recorder)
        m_recorder->RowCreated(key);
}

void clsStepScope::WatchStyle(const clsStyle &style)
{
    if (m_recorder)
        m_recorder->WatchStyle(style);
}

void clsStepScope::StyleCreated(const QString &key)
{
    if (m_recorder)
        m_recorder->StyleCreated(key);
}

void clsStepScope::WatchTasks()
{
    if (m_recorder)
        m_recorder->WatchTasks();
}

void clsStepScope::WatchWithSeries(const clsGanttItem &item)
{
    Watch(item);
    // An empty SeriesID means the item stands alone, so only the item itself is watched.
    if (m_recorder && !item.SeriesID().isEmpty())
        m_recorder->WatchSeries(item.SeriesID());
}

QString clsStepScope::Name(const QString &action, const QString &caption)
{
    // A caption of only spaces counts as none: Name("move", "  ") gives "move of an appointment".
    if (caption.trimmed().isEmpty())
        return action + QStringLiteral(" of an appointment");
    return action + QStringLiteral(" of '") + caption + QLatin1Char('\'');
}
