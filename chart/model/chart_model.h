#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"
#include "model/model_host.h"

#include <QColor>
#include <QString>

#include <memory>

class clsRows;
class clsGanttItems;
class clsRowHeadings;
class clsStyles;
class clsLayers;
class clsMilestones;
class clsPercentages;
class clsPercentageGroups;
class clsTimeBlocks;
class clsCoretimes;
class clsTasks;

// The chart's model: the collections with their cascades, the selection and the first visible
// row. Everything it needs of the window that shows it goes through the host; without a host
// failures are raised to the caller and nothing is redrawn.
class KORVANE_GANTT_EXPORT clsChartModel
{
public:
    explicit clsChartModel(iChartModelHost *host = nullptr);
    ~clsChartModel();
    clsChartModel(const clsChartModel &) = delete;
    clsChartModel &operator=(const clsChartModel &) = delete;

    [[nodiscard]] iChartModelHost *mp_oHost() const { return m_host; }

    // Owned collections, created with the model; the host may read and replace them (a
    // replacement with no object is ignored).
    [[nodiscard]] const std::shared_ptr<clsRows> &Rows() const { return m_rows; }
    void setRows(std::shared_ptr<clsRows> value);
    [[nodiscard]] const std::shared_ptr<clsGanttItems> &GanttItems() const { return m_ganttItems; }
    void setGanttItems(std::shared_ptr<clsGanttItems> value);
    [[nodiscard]] const std::shared_ptr<clsRowHeadings> &RowHeadings() const { return m_rowHeadings; }
    void setRowHeadings(std::shared_ptr<clsRowHeadings> value);
    [[nodiscard]] const std::shared_ptr<clsStyles> &Styles() const { return m_styles; }
    void setStyles(std::shared_ptr<clsStyles> value);
    [[nodiscard]] const std::shared_ptr<clsLayers> &Layers() const { return m_layers; }
    void setLayers(std::shared_ptr<clsLayers> value);
    [[nodiscard]] const std::shared_ptr<clsMilestones> &Milestones() const { return m_milestones; }
    void setMilestones(std::shared_ptr<clsMilestones> value);
    [[nodiscard]] const std::shared_ptr<clsPercentages> &Percentages() const { return m_percentages; }
    void setPercentages(std::shared_ptr<clsPercentages> value);
    [[nodiscard]] const std::shared_ptr<clsPercentageGroups> &PercentageGroups() const { return m_percentageGroups; }
    void setPercentageGroups(std::shared_ptr<clsPercentageGroups> value);
    [[nodiscard]] const std::shared_ptr<clsTimeBlocks> &TimeBlocks() const { return m_timeBlocks; }
    void setTimeBlocks(std::shared_ptr<clsTimeBlocks> value);
    [[nodiscard]] const std::shared_ptr<clsCoretimes> &Coretimes() const { return m_coretimes; }
    void setCoretimes(std::shared_ptr<clsCoretimes> value);
    [[nodiscard]] const std::shared_ptr<clsTasks> &Tasks() const { return m_tasks; }
    void setTasks(std::shared_ptr<clsTasks> value);

    // Lets go of the collections in the order of the control's termination, detaching each so
    // that objects the host still holds no longer reach the model. The getters then answer
    // empty pointers.
    void mp_ReleaseCollections();
    // The collections' part of the control's Clear, in its order: clearing the rows also clears
    // the Gantt items, percentages and milestones. Tasks and core times keep their contents.
    void mp_ClearCollections();

    // Selection indexes; the public setters store the count of the collection for a value
    // outside 1..count, so the last object becomes the selected one. The raw setters are what
    // the cascades and the pointer operations use.
    [[nodiscard]] long SelectedGanttItemIndex() const { return m_selectedGanttItemIndex; }
    [[nodiscard]] long SelectedMilestoneIndex() const { return m_selectedMilestoneIndex; }
    [[nodiscard]] long SelectedRowHeadingIndex() const { return m_selectedRowHeadingIndex; }
    [[nodiscard]] long SelectedRowIndex() const { return m_selectedRowIndex; }
    [[nodiscard]] long SelectedRowValueIndex() const { return m_selectedRowValueIndex; }
    void setSelectedGanttItemIndex(long value);
    void setSelectedMilestoneIndex(long value);
    void setSelectedRowHeadingIndex(long value);
    void setSelectedRowIndex(long value);
    void setSelectedRowValueIndex(long value);
    void ClearSelections();
    void mp_SetSelectedGanttItemIndexRaw(long value) { m_selectedGanttItemIndex = value; }
    void mp_SetSelectedMilestoneIndexRaw(long value) { m_selectedMilestoneIndex = value; }
    void mp_SetSelectedRowHeadingIndexRaw(long value) { m_selectedRowHeadingIndex = value; }
    void mp_SetSelectedRowIndexRaw(long value) { m_selectedRowIndex = value; }
    void mp_SetSelectedRowValueIndexRaw(long value) { m_selectedRowValueIndex = value; }

    // The first row on screen; 0 until the first row is added. The layout moves it.
    [[nodiscard]] long FirstVisibleRow() const { return m_firstVisibleRow; }
    void mp_SetFirstVisibleRowRaw(long value) { m_firstVisibleRow = value; }

    // Painting is held back while the counter is above 0 (see PaintSuppressor).
    [[nodiscard]] int mp_iPaintSuppression() const { return m_paintSuppression; }
    void mp_SetPaintSuppression(int value) { m_paintSuppression = value; }

    // The host's services, with what stands in for them without a host.
    void mp_ReportError(long number, const QString &description, const QString &source) const;
    void mp_RedrawIfAutomatic() const;
    [[nodiscard]] QColor mp_ConvertColor(OLE_COLOR color) const;

    // Whether StartDate..EndDate on the row RowKey collides with a Gantt item of that row on the
    // layer Layer (a layer key or number as text). ObjectType OT_GANTTITEM tests the range,
    // skipping the item at ExcludeIndex; any other value tests a milestone at StartDate. Reports
    // 50000 for a layer that does not resolve and answers false. Reads only the items of the row.
    [[nodiscard]] bool mp_bDetectConflict(DateTime StartDate, DateTime EndDate,
                                          const QString &RowKey, long ExcludeIndex,
                                          const QString &Layer, long ObjectType) const;

private:
    template <typename Collection>
    void mp_ReplaceCollection(std::shared_ptr<Collection> &slot, std::shared_ptr<Collection> value);
    [[nodiscard]] static long mp_lClampSelection(long value, long count);

    iChartModelHost *m_host;
    std::shared_ptr<clsRows> m_rows;
    std::shared_ptr<clsGanttItems> m_ganttItems;
    std::shared_ptr<clsRowHeadings> m_rowHeadings;
    std::shared_ptr<clsStyles> m_styles;
    std::shared_ptr<clsLayers> m_layers;
    std::shared_ptr<clsMilestones> m_milestones;
    std::shared_ptr<clsPercentages> m_percentages;
    std::shared_ptr<clsPercentageGroups> m_percentageGroups;
    std::shared_ptr<clsTimeBlocks> m_timeBlocks;
    std::shared_ptr<clsCoretimes> m_coretimes;
    std::shared_ptr<clsTasks> m_tasks;

    long m_firstVisibleRow = 0;
    long m_selectedGanttItemIndex = 0;
    long m_selectedMilestoneIndex = 0;
    long m_selectedRowHeadingIndex = 0;
    long m_selectedRowIndex = 0;
    long m_selectedRowValueIndex = 0;
    int m_paintSuppression = 0;
};
