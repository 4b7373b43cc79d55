#pragma once

#include "control/chart_types.h"

#include <QColor>
#include <QString>
#include <QWidget>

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

// The chart control. Its members are grouped by concept over several source files; this header
// is the library's public surface.
class TavoraChartCtl : public QWidget
{
    Q_OBJECT

public:
    explicit TavoraChartCtl(QWidget *parent = nullptr);
    ~TavoraChartCtl() override;

    [[nodiscard]] static QString Version();

    // Error reporting
    [[nodiscard]] int ErrorReports() const { return m_errorReports; }
    void setErrorReports(int value);

    // Painting
    [[nodiscard]] bool AutomaticRedraw() const { return m_automaticRedraw; }
    void setAutomaticRedraw(bool value);
    void Redraw();

    // Selection indexes; the public setters store the count of the collection for a value
    // outside 1..count, so the last object becomes the selected one.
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

    [[nodiscard]] long FirstVisibleRow() const { return m_firstVisibleRow; }

    // Services to the library's own classes.
    // Hands a failure to the reporter; throws ChartError when the host asked for raised errors.
    void mp_ReportError(long number, const QString &description, const QString &source);
    [[nodiscard]] int mp_iPaintSuppression() const { return m_paintSuppression; }
    void mp_SetPaintSuppression(int value) { m_paintSuppression = value; }
    // Size of the drawing surface in pixels.
    [[nodiscard]] long mp_lScaleWidth() const { return width(); }
    [[nodiscard]] long mp_lScaleHeight() const { return height(); }
    void mp_SetFirstVisibleRowRaw(long value) { m_firstVisibleRow = value; }
    void mp_SetSelectedGanttItemIndexRaw(long value) { m_selectedGanttItemIndex = value; }
    void mp_SetSelectedMilestoneIndexRaw(long value) { m_selectedMilestoneIndex = value; }
    void mp_SetSelectedRowHeadingIndexRaw(long value) { m_selectedRowHeadingIndex = value; }
    void mp_SetSelectedRowIndexRaw(long value) { m_selectedRowIndex = value; }
    void mp_SetSelectedRowValueIndexRaw(long value) { m_selectedRowValueIndex = value; }
    // Redraws when AutomaticRedraw is on; what every setter and collection change calls.
    void mp_RedrawIfAutomatic();

    // Owned collections. Created with the control, released in the order of its termination;
    // the host may read and replace them (a replacement with no object is ignored).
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
    // Services to the object model.
    [[nodiscard]] QColor mp_ConvertColor(OLE_COLOR color) const;
    // Puts the fixed column's horizontal scroll bar back at 0.
    void mp_ResetFixedColumnScroll();

    // Interim: replaced by the property block
    [[nodiscard]] long RowHeight() const { return m_interimRowHeight; }
    void setRowHeight(long value) { m_interimRowHeight = value; }
    [[nodiscard]] long RowHeadingWidth() const { return m_interimRowHeadingWidth; }
    void setRowHeadingWidth(long value) { m_interimRowHeadingWidth = value; }
    [[nodiscard]] long FixedColumnWidth() const { return m_interimFixedColumnWidth; }
    void setFixedColumnWidth(long value) { m_interimFixedColumnWidth = value; }
    [[nodiscard]] QString DefaultItemStyle() const { return m_interimDefaultItemStyle; }
    void setDefaultItemStyle(const QString &value) { m_interimDefaultItemStyle = value; }
    [[nodiscard]] QString CurrentLayer() const { return m_interimCurrentLayer; }
    void setCurrentLayer(const QString &value) { m_interimCurrentLayer = value; }
    [[nodiscard]] bool WebEnabled() const { return m_interimWebEnabled; }
    void setWebEnabled(bool value) { m_interimWebEnabled = value; }
private:
    long m_interimRowHeight = 40;
    long m_interimRowHeadingWidth = 125;
    long m_interimFixedColumnWidth = 125;
    QString m_interimDefaultItemStyle;
    QString m_interimCurrentLayer = QStringLiteral("0");
    bool m_interimWebEnabled = false;
public:
    // End of interim block

    // Runs `body`, reporting any failure under this control's member `source`.
    template <typename Body>
    auto mp_Trap(const QString &source, Body &&body)
    {
        return trapChartErrorsOf(source, std::forward<Body>(body));
    }

signals:
    void TavoraError(long Number, const QString &Description, const QString &Source);

private:
    template <typename Body>
    auto trapChartErrorsOf(const QString &source, Body &&body);
    void mp_Paint();
    [[nodiscard]] long mp_lClampSelection(long value, long count) const;

    int m_errorReports = RE_MSGBOX;
    bool m_automaticRedraw = true;
    int m_paintSuppression = 0;
    bool m_initialised = false;
    long m_firstVisibleRow = 0;
    long m_selectedGanttItemIndex = 0;
    long m_selectedMilestoneIndex = 0;
    long m_selectedRowHeadingIndex = 0;
    long m_selectedRowIndex = 0;
    long m_selectedRowValueIndex = 0;

    // Owned collections and the order of their creation and release.
    void mp_CreateOwnedObjects();
    void mp_ReleaseOwnedObjects();
    template <typename Collection>
    void mp_ReplaceCollection(std::shared_ptr<Collection> &slot, std::shared_ptr<Collection> value);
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
};

#include "control/chart_error.h"

template <typename Body>
auto TavoraChartCtl::trapChartErrorsOf(const QString &source, Body &&body)
{
    return trapChartErrors(
        [this](long number, const QString &description, const QString &src) {
            mp_ReportError(number, description, src);
        },
        QStringLiteral("KorvaneGanttControl.") + source, std::forward<Body>(body));
}

// Holds painting back during a multi-step change; the counter nests.
class PaintSuppressor
{
public:
    explicit PaintSuppressor(TavoraChartCtl *control) : m_control(control)
    {
        m_control->mp_SetPaintSuppression(m_control->mp_iPaintSuppression() + 1);
    }
    ~PaintSuppressor() { m_control->mp_SetPaintSuppression(m_control->mp_iPaintSuppression() - 1); }
    PaintSuppressor(const PaintSuppressor &) = delete;
    PaintSuppressor &operator=(const PaintSuppressor &) = delete;

private:
    TavoraChartCtl *m_control;
};
