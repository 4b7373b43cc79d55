/*
 * A framed label painted in stored back and fore colour values, and a colour prompt that returns
 * such a value.
 */
#include "config/dialogs/color_label.h"

#include "prompts/dialogs.h"
#include "render/colors.h"

ColorLabel::ColorLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Without auto-fill, the Window colour set in showColors would not be painted.
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    showColors();
}

void ColorLabel::setBackColor(OLE_COLOR value)
{
    m_back = value;
    showColors();
}

void ColorLabel::setForeColor(OLE_COLOR value)
{
    m_fore = value;
    showColors();
}

void ColorLabel::showColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ConvertColor(m_back));
    colors.setColor(QPalette::WindowText, ConvertColor(m_fore));
    setPalette(colors);
}

std::optional<OLE_COLOR> PickColor(QWidget *parent, OLE_COLOR current)
{
    const std::optional<QColor> picked = activeDialogs().chooseColor(parent, ConvertColor(current));
    // A cancelled dialog or an invalid colour gives no value, so the caller keeps its colour.
    if (!picked || !picked->isValid())
        return std::nullopt;
    return toOleColor(*picked);
}
