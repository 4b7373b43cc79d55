/*
 * Sets up the tool-tip label and computes its date format and its position, keeping it within the
 * time line's right end and the control's top edge.
 */
#include "interact/tool_tip.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {
constexpr long FirstCoarseZoomLevel = 10;
}

clsToolTipLabel::clsToolTipLabel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("mp_oToolTip"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setTextFormat(Qt::PlainText);
    setMargin(1);
    setMouseTracking(true);
    hide();
}

void clsToolTipLabel::enterEvent(QEnterEvent *)
{
    hide();
}

void clsToolTipLabel::mouseMoveEvent(QMouseEvent *)
{
    hide();
}

QString toolTipDateFormat(bool useViews, long zoomFactor, const QString &zoom0To9,
                          const QString &zoom10To15)
{
    return !useViews && zoomFactor >= FirstCoarseZoomLevel ? zoom10To15 : zoom0To9;
}

int toolTipLeft(double x, int width, long timeLineRight)
{
    const int left = int(std::lround(x));
    // For example, x 480.6, width 60 and right end 500 give 481, which would end at 541, so the
    // label starts at 440 instead.
    return left + width > timeLineRight ? int(timeLineRight) - width : left;
}

int toolTipTopWhileDragging(double y)
{
    return int(std::lround(y)) - ToolTipDragOffset;
}

int toolTipTopOverItem(double y, int height)
{
    // For example, y 30 and height 40 give -11, which is clamped to 0.
    return std::max(0, int(std::lround(y)) - height - 1);
}
