#include "control/tavora_chart_ctl.h"

#include "prompts/dialogs.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

QString TavoraChartCtl::Version()
{
    return QStringLiteral("2.1.1");
}

void TavoraChartCtl::Redraw()
{
    mp_Trap(QStringLiteral("Redraw"), [this] {
        m_redrawScope = RedrawScopeWhole;
        mp_Paint();
    });
}

void TavoraChartCtl::mp_RedrawIfAutomatic()
{
    // Whether or not a frame follows, what it would show has changed.
    mp_InvalidateFrameLayout();
    if (AutomaticRedraw())
        mp_Paint();
}

// The paint entry: a frame is painted into the window device at once and the screen copy is
// requested. Nothing is painted before the properties were initialised or read, nor while a
// multi-step change holds painting back.
void TavoraChartCtl::mp_Paint()
{
    mp_InvalidateFrameLayout();
    if (!m_initialised || mp_iPaintSuppression() > 0)
        return;
    mp_PaintFrame();
    m_framePainted = true;
    update();
}

// One frame: the scroll bars are laid out, the frame painter runs its steps (the layout of the
// time line, rows and items among them) and the host hears that the frame was painted.
void TavoraChartCtl::mp_PaintFrame()
{
    // The new frame covers any feedback frame; there is nothing left to erase.
    m_graphics->mp_ForgetReversibleFrames();
    mp_LayoutScrollBars();
    mp_DrawFrame();
    m_redrawScope = RedrawScopeWhole;
    mp_FinishFrame();
}

long TavoraChartCtl::mp_lTextWidth(const QString &text, const QFont &font) const
{
    return std::lround(QFontMetricsF(font).size(0, text).width());
}

long TavoraChartCtl::mp_lTextHeight(const QString &text, const QFont &font) const
{
    return std::lround(QFontMetricsF(font).size(0, text).height());
}

void TavoraChartCtl::mp_ReportError(long number, const QString &description, const QString &source)
{
    reportChartError(
        ErrorReports(), number, description, source,
        [this](long n, const QString &d, const QString &s) { emit TavoraError(n, d, s); },
        [this](const QString &title, const QString &text) {
            activeDialogs().messageBox(this, title, text, QMessageBox::Ok, QMessageBox::NoIcon,
                                       QMessageBox::Ok);
        });
}
