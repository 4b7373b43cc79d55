#pragma once

#include "model/chart_types.h"

#include <QLabel>

#include <optional>

// A label that shows a pair of chart colours: its background and its text. The colours are kept
// as the chart gave them, so a colour the user leaves alone goes back exactly as read (a system
// colour stays a system colour); only a picked colour becomes RGB.
class ColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ColorLabel(const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(OLE_COLOR value);
    [[nodiscard]] OLE_COLOR ForeColor() const { return m_fore; }
    void setForeColor(OLE_COLOR value);

private:
    void showColors();

    OLE_COLOR m_back = 0xFFFFFF;
    OLE_COLOR m_fore = 0;
};

// Opens the colour chooser on `current`; the picked colour as RGB, nothing when cancelled.
[[nodiscard]] std::optional<OLE_COLOR> PickColor(QWidget *parent, OLE_COLOR current);
