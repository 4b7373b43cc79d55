/*
 * Builds the model's collections, attaches each keyed collection to the model so that its failures
 * and redraws reach the host, and detaches them again on replacement or release. Core times and
 * tasks are created without an owner and are swapped without detaching or touching the edit stamp.
 * The selection setters clamp against the current count of the matching collection. The host
 * services fall back to throwing, doing nothing or an invalid colour when there is no host.
 */
#include "model/chart_model.h"

#include "model/chart_error.h"
#include "model/coretimes.h"
#include "model/edit_stamp.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/milestones.h"
#include "model/percentage_groups.h"
#include "model/percentages.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"

// The collections are created in a fixed order, each attached to the model, and let go of in
// the order of the control's termination. Detaching a released collection keeps objects the host
// still holds from reaching a model that is gone.

namespace {
// The owner is set before the model stores the collection, so even the first change can report
// through the model.
template <typename Collection>
std::shared_ptr<Collection> attached(clsChartModel *model)
{
    auto collection = std::make_shared<Collection>();
    collection->mp_SetOwner(model);
    return collection;
}

// Only the model's reference is dropped; a copy the host still holds survives but has no owner, so
// its failures are thrown instead. An empty slot is only reset.
template <typename Collection>
void release(std::shared_ptr<Collection> &collection)
{
    if (collection)
        collection->mp_SetOwner(nullptr);
    collection.reset();
}
} // namespace

// Members are initialised in declaration order, which here matches the order the collections are
// listed in the header.
clsChartModel::clsChartModel(iChartModelHost *host)
    : m_host(host), m_rows(attached<clsRows>(this)), m_ganttItems(attached<clsGanttItems>(this)),
      m_rowHeadings(attached<clsRowHeadings>(this)), m_styles(attached<clsStyles>(this)),
      m_layers(attached<clsLayers>(this)), m_milestones(attached<clsMilestones>(this)),
      m_percentages(attached<clsPercentages>(this)),
      m_percentageGroups(attached<clsPercentageGroups>(this)),
      m_timeBlocks(attached<clsTimeBlocks>(this)), m_coretimes(std::make_shared<clsCoretimes>()),
      m_tasks(std::make_shared<clsTasks>())
{
}

clsChartModel::~clsChartModel()
{
    mp_ReleaseCollections();
}

// Tasks go first and core times last; a second call finds every slot empty and does nothing, since
// release checks for null.
void clsChartModel::mp_ReleaseCollections()
{
    m_tasks.reset();
    release(m_percentageGroups);
    release(m_percentages);
    release(m_milestones);
    release(m_layers);
    release(m_styles);
    release(m_rowHeadings);
    release(m_ganttItems);
    release(m_rows);
    release(m_timeBlocks);
    m_coretimes.reset();
}

// The old collection is detached before the new one is attached, so at no point do two collections
// answer to this slot. The edit stamp is touched, so layouts built on the old collection count as
// stale.
template <typename Collection>
void clsChartModel::mp_ReplaceCollection(std::shared_ptr<Collection> &slot,
                                         std::shared_ptr<Collection> value)
{
    // Every member of the library relies on the collections being there.
    if (!value || value == slot)
        return;
    // Passing the collection already held returns above without touching the edit stamp.
    release(slot);
    value->mp_SetOwner(this);
    slot = std::move(value);
    touchModelEditStamp();
}

void clsChartModel::setRows(std::shared_ptr<clsRows> value)
{
    mp_ReplaceCollection(m_rows, std::move(value));
}

void clsChartModel::setGanttItems(std::shared_ptr<clsGanttItems> value)
{
    mp_ReplaceCollection(m_ganttItems, std::move(value));
}

void clsChartModel::setRowHeadings(std::shared_ptr<clsRowHeadings> value)
{
    mp_ReplaceCollection(m_rowHeadings, std::move(value));
}

void clsChartModel::setStyles(std::shared_ptr<clsStyles> value)
{
    mp_ReplaceCollection(m_styles, std::move(value));
}

void clsChartModel::setLayers(std::shared_ptr<clsLayers> value)
{
    mp_ReplaceCollection(m_layers, std::move(value));
}

void clsChartModel::setMilestones(std::shared_ptr<clsMilestones> value)
{
    mp_ReplaceCollection(m_milestones, std::move(value));
}

void clsChartModel::setPercentages(std::shared_ptr<clsPercentages> value)
{
    mp_ReplaceCollection(m_percentages, std::move(value));
}

void clsChartModel::setPercentageGroups(std::shared_ptr<clsPercentageGroups> value)
{
    mp_ReplaceCollection(m_percentageGroups, std::move(value));
}

void clsChartModel::setTimeBlocks(std::shared_ptr<clsTimeBlocks> value)
{
    mp_ReplaceCollection(m_timeBlocks, std::move(value));
}

// Unlike the keyed collections, no owner is set here and no edit stamp is touched.
void clsChartModel::setCoretimes(std::shared_ptr<clsCoretimes> value)
{
    if (value)
        m_coretimes = std::move(value);
}

void clsChartModel::setTasks(std::shared_ptr<clsTasks> value)
{
    if (value)
        m_tasks = std::move(value);
}

// Every slot is dereferenced, so this must not run after mp_ReleaseCollections. Selections are
// reset last, after the collections they point into are empty.
void clsChartModel::mp_ClearCollections()
{
    m_rows->Clear();
    m_styles->Clear();
    m_layers->Clear();
    m_rowHeadings->Clear();
    m_timeBlocks->Clear();
    m_percentageGroups->Clear();
    ClearSelections();
}

// A selection value outside 1..count selects the last object (0 when there is none).
long clsChartModel::mp_lClampSelection(long value, long count)
{
    // With count 5: 3 stays 3, 0 becomes 5 and 9 becomes 5. With count 0 every value becomes 0.
    return (value >= 1 && value <= count) ? value : count;
}

// The count is read at the moment of the call, so a later removal can leave the stored index past
// the end.
void clsChartModel::setSelectedGanttItemIndex(long value)
{
    m_selectedGanttItemIndex = mp_lClampSelection(value, m_ganttItems->mp_oEngine().m_lCount());
}

void clsChartModel::setSelectedMilestoneIndex(long value)
{
    m_selectedMilestoneIndex = mp_lClampSelection(value, m_milestones->mp_oEngine().m_lCount());
}

void clsChartModel::setSelectedRowHeadingIndex(long value)
{
    m_selectedRowHeadingIndex = mp_lClampSelection(value, m_rowHeadings->mp_oEngine().m_lCount());
}

void clsChartModel::setSelectedRowIndex(long value)
{
    m_selectedRowIndex = mp_lClampSelection(value, m_rows->mp_oEngine().m_lCount());
}

// It is clamped against the number of row headings, not the number of rows.
void clsChartModel::setSelectedRowValueIndex(long value)
{
    // Row values are the cells under the headings.
    m_selectedRowValueIndex = mp_lClampSelection(value, m_rowHeadings->mp_oEngine().m_lCount());
}

void clsChartModel::ClearSelections()
{
    m_selectedGanttItemIndex = 0;
    m_selectedMilestoneIndex = 0;
    m_selectedRowHeadingIndex = 0;
    m_selectedRowIndex = 0;
    m_selectedRowValueIndex = 0;
}

// Without a host the failure is always thrown to the caller; with one, the host decides whether it
// is shown, raised or sent as an event.
void clsChartModel::mp_ReportError(long number, const QString &description,
                                   const QString &source) const
{
    if (!m_host)
        throw ChartError(number, description, source);
    m_host->mp_ReportError(number, description, source);
}

// Without a host, nothing is redrawn.
void clsChartModel::mp_RedrawIfAutomatic() const
{
    if (m_host)
        m_host->mp_RedrawIfAutomatic();
}

// Without a host, the answer is an invalid QColor, whatever the colour asked for.
QColor clsChartModel::mp_ConvertColor(OLE_COLOR color) const
{
    return m_host ? m_host->mp_ConvertColor(color) : QColor();
}
