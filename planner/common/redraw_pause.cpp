#include "common/redraw_pause.h"

#include "control/tavora_chart_ctl.h"

clsRedrawPause::clsRedrawPause(TavoraChartCtl &chart) : m_chart(chart), m_previous(chart.AutomaticRedraw())
{
    m_chart.setAutomaticRedraw(false);
}

clsRedrawPause::~clsRedrawPause()
{
    try {
        m_chart.setAutomaticRedraw(m_previous);
        if (m_previous)
            m_chart.Redraw();
    } catch (...) {
        // A chart that raises its errors raised this one already for a frame it could not
        // paint; the next frame paints again, and a destructor throws nothing.
    }
}
