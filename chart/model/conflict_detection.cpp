#include "model/chart_model.h"

#include "model/conflict_rules.h"
#include "model/conflict_search.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/milestones.h"

// The one conflict test of the chart and of its objects. It serves the host's checks and every
// step of an add, move or stretch, so it looks only at the items of the tested row.

namespace {
const QString DetectConflictSource = QStringLiteral("KorvaneGanttControl.mp_bDetectConflict");
}

long FindConflictingItem(const clsChartModel &model, DateTime StartDate, DateTime EndDate,
                         const QString &RowKey, long ExcludeIndex, const QString &Layer,
                         long ObjectType)
{
    const clsCollectionBase &layers = model.Layers()->mp_oEngine();
    const long layer = layers.m_lReturnIndex(Layer, true);
    if (layer == -1) {
        model.mp_ReportError(50000, QStringLiteral("Invalid Layer Index"), DetectConflictSource);
        return 0;
    }

    const bool milestone = ObjectType != OT_GANTTITEM;
    clsGanttItems &ganttItems = *model.GanttItems();
    const clsCollectionBase &items = ganttItems.mp_oEngine();
    // The row's list runs in index order, so the first collision found is the lowest index.
    for (const long position : ganttItems.mp_ItemsOnRow(RowKey)) {
        if (!milestone && position == ExcludeIndex)
            continue;
        const auto &item =
            static_cast<const clsGanttItem &>(*items.m_oReturnArrayElement(position));
        // Conflicts compare row keys exactly; the row's list also holds other spellings.
        if (item.RowKey() != RowKey)
            continue;
        const bool collides =
            milestone ? milestoneCollidesWithItem(item.StartDate(), item.EndDate(), StartDate)
                      : rangeCollidesWithItem(item.StartDate(), item.EndDate(), StartDate, EndDate);
        // The dates rule out most items of the row, so the layer is resolved last.
        if (collides && layers.m_lReturnIndex(item.LayerIndex(), true) == layer)
            return position;
    }
    return 0;
}

bool clsChartModel::mp_bDetectConflict(DateTime StartDate, DateTime EndDate,
                                       const QString &RowKey, long ExcludeIndex,
                                       const QString &Layer, long ObjectType) const
{
    return FindConflictingItem(*this, StartDate, EndDate, RowKey, ExcludeIndex, Layer,
                               ObjectType)
           != 0;
}

bool clsGanttItem::InConflict() const
{
    const clsChartModel *model = mp_oModel();
    if (!model)
        return false;
    // An item the collection no longer holds has no place to exclude.
    const clsCollectionBase &engine = model->GanttItems()->mp_oEngine();
    const bool held = Index() >= 1 && Index() <= engine.m_lCount()
                      && engine.m_oReturnArrayElement(Index()).get() == this;
    return model->mp_bDetectConflict(StartDate(), EndDate(), RowKey(), held ? Index() : 0,
                                     LayerIndex(), OT_GANTTITEM);
}

bool clsMilestone::InConflict() const
{
    const clsChartModel *model = mp_oModel();
    if (!model)
        return false;
    return model->mp_bDetectConflict(MilestoneDate(), MilestoneDate(), RowKey(), Index(),
                                     LayerIndex(), OT_MILESTONE);
}
