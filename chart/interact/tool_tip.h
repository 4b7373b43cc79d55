#pragma once

#include <QLabel>
#include <QString>

// The control's tool tip: a borderless label inside the control that follows the pointer over
// the time area. It steps aside when the pointer reaches it, so it never hides what lies below.
class clsToolTipLabel : public QLabel
{
    Q_OBJECT

public:
    explicit clsToolTipLabel(QWidget *parent);

protected:
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// The date format of tool-tip captions: the coarse levels' format applies only to zoom levels
// 10 to 15, and never while views are in use.
[[nodiscard]] QString toolTipDateFormat(bool useViews, long zoomFactor, const QString &zoom0To9,
                                        const QString &zoom10To15);

// Vertical distance of a dragging tool tip above the pointer, so the label clears the cursor.
constexpr int ToolTipDragOffset = 20;

// The label's left edge: at the pointer, or flush with the time line's right end when it would
// run past it.
[[nodiscard]] int toolTipLeft(double x, int width, long timeLineRight);
// Above the pointer while dragging.
[[nodiscard]] int toolTipTopWhileDragging(double y);
// Just above the hovered item, but never above the control's top edge.
[[nodiscard]] int toolTipTopOverItem(double y, int height);
