#pragma once

#include "model/chart_types.h"
#include "store/addon_data.h"

class TavoraChartCtl;

// The settings that belong to a timetable. They travel inside the timetable file as add-on data
// in the Tag of the reserved chart style "Addon": read after every load, written before every
// save. Entries this object does not know are kept as they are.
class clsSettings
{
public:
    static constexpr char AddonStyleKey[] = "Addon";
    static constexpr int UtilizationLevels = 6;

    explicit clsSettings(TavoraChartCtl &chart) : m_chart(chart) {}

    // Days after which old appointments are deleted on load; 0 (also when absent) switches it off.
    [[nodiscard]] long DeleteAfterDays() const;
    void setDeleteAfterDays(long value);

    // The colours of the six utilization levels. A stored white, or nothing readable, gives the
    // level's default.
    [[nodiscard]] OLE_COLOR UtilizationColor(int index) const;
    void setUtilizationColor(int index, OLE_COLOR value);

    // Takes the values from the "Addon" style; without that style they stay as they were.
    void ReadData();
    // Puts the values into the "Addon" style, adding it after the other styles when it is
    // missing and there are values to write.
    void WriteData();

    [[nodiscard]] const clsAddOnData &Data() const { return m_data; }

private:
    TavoraChartCtl &m_chart;
    clsAddOnData m_data;
};
