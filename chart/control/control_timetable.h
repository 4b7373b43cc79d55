#pragma once

#include "korvane_gantt_internal.h"
#include "persist/timetable_target.h"

class TavoraChartCtl;

// The control as a timetable file sees it: its property block, its settings and the steps
// around a load, each handed to the control's own member. The model is the control's.
class KORVANE_GANTT_INTERNAL clsControlTimetable final : public iTimetableTarget
{
public:
    explicit clsControlTimetable(TavoraChartCtl &control) : m_control(control) {}

    void mp_WritePropertyBlock(iPropertyStore &store) const override;
    [[nodiscard]] QWidget *mp_oProgressOwner() const override;
    void mp_ReadPropertyBlock(const iPropertyStore &store) override;
    [[nodiscard]] QVariant mp_vProperty(PropertyId id) const override;
    void mp_SetPropertyRaw(PropertyId id, const QVariant &value) override;
    void mp_SetProperty(PropertyId id, const QVariant &value) override;
    void mp_SetControlSetting(ControlSetting setting, const QVariant &value) override;
    [[nodiscard]] clsViews &mp_oViews() override;
    void Clear() override;
    void mp_ScrollToFirstRow() override;
    void Redraw() override;

private:
    TavoraChartCtl &m_control;
};
