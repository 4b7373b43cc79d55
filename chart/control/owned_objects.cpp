#include "control/tavora_chart_ctl.h"

#include "model/coretimes.h"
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
#include "render/colors.h"

#include <QScrollBar>

// The control's owned collections: created in a fixed order, each given the control, and let go
// of in the order of the control's termination. Detaching a released collection keeps objects
// the host still holds from reaching a control that is gone.

namespace {
template <typename Collection>
std::shared_ptr<Collection> attached(TavoraChartCtl *control)
{
    auto collection = std::make_shared<Collection>();
    collection->mp_SetOwner(control);
    return collection;
}

template <typename Collection>
void release(std::shared_ptr<Collection> &collection)
{
    if (collection)
        collection->mp_SetOwner(nullptr);
    collection.reset();
}
} // namespace

void TavoraChartCtl::mp_CreateOwnedObjects()
{
    m_rows = attached<clsRows>(this);
    m_ganttItems = attached<clsGanttItems>(this);
    m_rowHeadings = attached<clsRowHeadings>(this);
    m_styles = attached<clsStyles>(this);
    m_layers = attached<clsLayers>(this);
    m_milestones = attached<clsMilestones>(this);
    m_percentages = attached<clsPercentages>(this);
    m_percentageGroups = attached<clsPercentageGroups>(this);
    m_timeBlocks = attached<clsTimeBlocks>(this);
    m_views = attached<clsViews>(this);
    m_coretimes = std::make_shared<clsCoretimes>();
    m_tasks = std::make_shared<clsTasks>();
}

void TavoraChartCtl::mp_ReleaseOwnedObjects()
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
    release(m_views);
    m_coretimes.reset();
}

template <typename Collection>
void TavoraChartCtl::mp_ReplaceCollection(std::shared_ptr<Collection> &slot,
                                          std::shared_ptr<Collection> value)
{
    // Every member of the library relies on the collections being there.
    if (!value || value == slot)
        return;
    release(slot);
    value->mp_SetOwner(this);
    slot = std::move(value);
}

void TavoraChartCtl::setRows(std::shared_ptr<clsRows> value)
{
    mp_ReplaceCollection(m_rows, std::move(value));
}

void TavoraChartCtl::setGanttItems(std::shared_ptr<clsGanttItems> value)
{
    mp_ReplaceCollection(m_ganttItems, std::move(value));
}

void TavoraChartCtl::setRowHeadings(std::shared_ptr<clsRowHeadings> value)
{
    mp_ReplaceCollection(m_rowHeadings, std::move(value));
}

void TavoraChartCtl::setStyles(std::shared_ptr<clsStyles> value)
{
    mp_ReplaceCollection(m_styles, std::move(value));
}

void TavoraChartCtl::setLayers(std::shared_ptr<clsLayers> value)
{
    mp_ReplaceCollection(m_layers, std::move(value));
}

void TavoraChartCtl::setMilestones(std::shared_ptr<clsMilestones> value)
{
    mp_ReplaceCollection(m_milestones, std::move(value));
}

void TavoraChartCtl::setPercentages(std::shared_ptr<clsPercentages> value)
{
    mp_ReplaceCollection(m_percentages, std::move(value));
}

void TavoraChartCtl::setPercentageGroups(std::shared_ptr<clsPercentageGroups> value)
{
    mp_ReplaceCollection(m_percentageGroups, std::move(value));
}

void TavoraChartCtl::setTimeBlocks(std::shared_ptr<clsTimeBlocks> value)
{
    mp_ReplaceCollection(m_timeBlocks, std::move(value));
}

void TavoraChartCtl::setCoretimes(std::shared_ptr<clsCoretimes> value)
{
    if (value)
        m_coretimes = std::move(value);
}

void TavoraChartCtl::setTasks(std::shared_ptr<clsTasks> value)
{
    if (value)
        m_tasks = std::move(value);
}

QColor TavoraChartCtl::mp_ConvertColor(OLE_COLOR color) const
{
    return ConvertColor(color);
}

void TavoraChartCtl::mp_ResetFixedColumnScroll()
{
    m_vsbHorizontal1->setValue(0);
}

// The collections' part of Clear, in its order: clearing the rows also clears the Gantt items,
// percentages and milestones. Tasks and core times keep their contents.
void TavoraChartCtl::mp_ClearCollections()
{
    m_rows->Clear();
    m_styles->Clear();
    m_layers->Clear();
    m_rowHeadings->Clear();
    m_timeBlocks->Clear();
    m_percentageGroups->Clear();
    ClearSelections();
}

void TavoraChartCtl::setViews(std::shared_ptr<clsViews> value)
{
    mp_ReplaceCollection(m_views, std::move(value));
}
