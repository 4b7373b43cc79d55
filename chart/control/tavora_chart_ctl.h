#pragma once

#include "control/chart_types.h"
#include "render/graphics.h"
#include "render/window_image.h"

#include <QString>
#include <QWidget>

#include <memory>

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

    // Runs `body`, reporting any failure under this control's member `source`.
    template <typename Body>
    auto mp_Trap(const QString &source, Body &&body)
    {
        return trapChartErrorsOf(source, std::forward<Body>(body));
    }

    // ---- Drawing surface and window device (control/window_device.cpp) ----
    // Every frame is painted into the window image, the window device; paintEvent copies it to
    // the screen. The drawing surface is the first of the owned objects.
public:
    [[nodiscard]] clsGraphics &mp_oGraphics() { return *m_graphics; }
    // The painter of the window device, opened on demand at the control's size; what is drawn
    // reaches the screen with the next paint.
    [[nodiscard]] QPainter &mp_oWindowDevice();
    // The window image at the control's size with all drawing finished.
    [[nodiscard]] QImage &mp_oWindowImage();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    clsWindowImage m_windowImage;
    std::unique_ptr<clsGraphics> m_graphics = std::make_unique<clsGraphics>(*this);
    bool m_inPaintEvent = false;
    // ---- end of drawing surface ----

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
