/*
 * Forwards each call that timetable reading and writing makes on its target to the wrapped
 * control, so a load or save works on the control's own property block, settings, views and scroll
 * bars. Only control settings are translated: each stored value is converted to the type its
 * setter takes.
 */
#include "control/control_timetable.h"

#include "control/tavora_chart_ctl.h"
#include "timescale/views.h"

#include <QScrollBar>

void clsControlTimetable::mp_WritePropertyBlock(iPropertyStore &store) const
{
    m_control.mp_WritePropertyBlock(store);
}

QWidget *clsControlTimetable::mp_oProgressOwner() const
{
    return &m_control;
}

void clsControlTimetable::mp_ReadPropertyBlock(const iPropertyStore &store)
{
    m_control.mp_ReadPropertyBlock(store);
}

QVariant clsControlTimetable::mp_vProperty(PropertyId id) const
{
    return m_control.mp_vProperty(id);
}

void clsControlTimetable::mp_SetPropertyRaw(PropertyId id, const QVariant &value)
{
    m_control.mp_SetPropertyRaw(id, value);
}

void clsControlTimetable::mp_SetProperty(PropertyId id, const QVariant &value)
{
    m_control.mp_SetProperty(id, value);
}

void clsControlTimetable::mp_SetControlSetting(ControlSetting setting, const QVariant &value)
{
    // Whole-number settings are read as a 64-bit integer and narrowed to long, one conversion
    // shared by the zoom and stripe factors.
    const auto number = [&] { return static_cast<long>(value.toLongLong()); };
    // A setting with no case here is ignored.
    switch (setting) {
    case ControlSetting::CurrentLayer:
        m_control.setCurrentLayer(value.toString());
        return;
    case ControlSetting::GridInterval:
        m_control.setGridInterval(value.toString());
        return;
    case ControlSetting::ZoomFactor:
        m_control.setZoomFactor(number());
        return;
    case ControlSetting::TimeLineScrollValue:
        m_control.vsbHorizontal2()->setValue(static_cast<int>(number()));
        return;
    case ControlSetting::MarkCoretimes:
        m_control.setMarkCoretimes(value.toBool());
        return;
    case ControlSetting::UpperStripeInterval:
        m_control.setUpperStripeInterval(value.toString());
        return;
    case ControlSetting::UpperStripeFactor:
        m_control.setUpperStripeFactor(number());
        return;
    case ControlSetting::LowerStripeInterval:
        m_control.setLowerStripeInterval(value.toString());
        return;
    case ControlSetting::LowerStripeFactor:
        m_control.setLowerStripeFactor(number());
        return;
    case ControlSetting::CurrentView:
        m_control.setCurrentView(value.toString());
        return;
    case ControlSetting::TimeLineStart:
        m_control.PositionTimeLine(value.toDouble());
        return;
    }
}

clsViews &clsControlTimetable::mp_oViews()
{
    // Hands out the views object itself; setViews can replace it, so a caller should not keep this
    // reference past such a swap.
    return *m_control.Views();
}

void clsControlTimetable::Clear()
{
    m_control.Clear();
}

void clsControlTimetable::mp_ScrollToFirstRow()
{
    // Value 1 rather than 0, as the frame layout also counts the first row as 1.
    m_control.vsbVertical()->setValue(1);
}

void clsControlTimetable::Redraw()
{
    m_control.Redraw();
}
