#include "control/tavora_chart_ctl.h"

#include "render/colors.h"

#include <QScrollBar>

// The model creates its collections with the control; the views belong to the time scale and
// are the control's own. Released views are detached, so views the host still holds no longer
// reach the model.

void TavoraChartCtl::mp_CreateOwnedObjects()
{
    m_views = std::make_shared<clsViews>();
    m_views->mp_SetOwner(&m_model);
}

void TavoraChartCtl::mp_ReleaseOwnedObjects()
{
    m_model.mp_ReleaseCollections();
    if (m_views)
        m_views->mp_SetOwner(nullptr);
    m_views.reset();
}

QColor TavoraChartCtl::mp_ConvertColor(OLE_COLOR color) const
{
    return ConvertColor(color);
}

void TavoraChartCtl::mp_ResetFixedColumnScroll()
{
    m_vsbHorizontal1->setValue(0);
}

void TavoraChartCtl::mp_ClearCollections()
{
    m_model.mp_ClearCollections();
}

void TavoraChartCtl::setViews(std::shared_ptr<clsViews> value)
{
    // A replacement with no object is ignored, as for the model's collections.
    if (!value || value == m_views)
        return;
    if (m_views)
        m_views->mp_SetOwner(nullptr);
    value->mp_SetOwner(&m_model);
    m_views = std::move(value);
}
