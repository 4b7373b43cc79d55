#include "control/tavora_chart_ctl.h"

#include "control/chart_accessible.h"
#include "properties/property_store.h"

#include "timescale/date_time.h"

#include <QScrollBar>

namespace {
// How far before now a control that read its stored properties starts its time line.
constexpr long ReadStartHoursBack = 3;
} // namespace

// The child elements come first so that the defaults can be applied to them; painting waits for
// InitProperties or ReadProperties.
TavoraChartCtl::TavoraChartCtl(QWidget *parent)
    : QWidget(parent), m_now(currentDateTime),
      m_vsbVertical(new QScrollBar(Qt::Vertical, this)),
      m_vsbHorizontal1(new QScrollBar(Qt::Horizontal, this)),
      m_vsbHorizontal2(new QScrollBar(Qt::Horizontal, this))
{
    for (QScrollBar *bar : {m_vsbVertical, m_vsbHorizontal1, m_vsbHorizontal2})
        bar->hide();
    // A click or the tab key gives the control the keyboard, whose keys it passes to the host;
    // the scroll bars are driven by the control's own keys, so the control is one tab stop.
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar *bar : {m_vsbVertical, m_vsbHorizontal1, m_vsbHorizontal2})
        bar->setFocusPolicy(Qt::NoFocus);
    installChartAccessibility();
    mp_CreateOwnedObjects();
    mp_DefaultPropertyBlock();
    mp_ConnectScrollBars();
    // The idle pointer is classified at every movement, not only while a button is down.
    setMouseTracking(true);
}

TavoraChartCtl::~TavoraChartCtl()
{
    mp_ReleaseOwnedObjects();
}

void TavoraChartCtl::mp_SetNowSource(std::function<DateTime()> now)
{
    m_now = std::move(now);
}

void TavoraChartCtl::InitProperties()
{
    mp_DefaultPropertyBlock();
    m_timeLineStart = m_now();
    m_initialised = true;
}

void TavoraChartCtl::ReadProperties(const iPropertyStore &store)
{
    // The control counts as initialised even when a bad value was raised to the host: every
    // other property has been read.
    m_timeLineStart = m_math.dtDateAdd(QStringLiteral("h"), -ReadStartHoursBack, m_now());
    m_initialised = true;
    mp_ReadPropertyBlock(store);
}

void TavoraChartCtl::WriteProperties(iPropertyStore &store) const
{
    mp_WritePropertyBlock(store);
}

void TavoraChartCtl::Clear()
{
    mp_ClearCollections();
    mp_SetUseViewsRaw(false);
    m_views->Clear();
    Redraw();
}
