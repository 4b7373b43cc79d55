#pragma once

class TavoraChartCtl;

// Holds the chart's automatic redraw off for the length of a scope, so that many changes paint
// one frame: at the end the setting is put back as it was, and the chart is redrawn once when it
// was on (with it off, whoever turned it off redraws).
class clsRedrawPause
{
public:
    explicit clsRedrawPause(TavoraChartCtl &chart);
    ~clsRedrawPause();
    clsRedrawPause(const clsRedrawPause &) = delete;
    clsRedrawPause &operator=(const clsRedrawPause &) = delete;

private:
    TavoraChartCtl &m_chart;
    bool m_previous;
};
