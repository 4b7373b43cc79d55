#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class ColorLabel;
class TavoraChartCtl;
class ctrOSC;

// "Settings timetable": the chart's frame colours, border and divider styles, the time-line bands
// and the time marker. Its stripe colour and format buttons open dialogs that write into the
// chart directly, whatever this dialog's OK or Cancel does.
class frmScheduleAppearance : public QDialog
{
    Q_OBJECT

public:
    explicit frmScheduleAppearance(TavoraChartCtl &chart, QWidget *parent = nullptr);

    [[nodiscard]] ctrOSC &osc() const { return *m_osc; }

    // Writes every control into the chart; a property that fails is skipped.
    void ApplyAppearance();

    static constexpr int ColorRows = 6;
    static constexpr int Lists = 4;
    static constexpr int Checks = 3;

private:
    void Form_Load();
    void buildColorRows();
    void buildListsAndChecks();
    void buildStripeButtons();
    void pickColor(int row, bool background);
    void openStripeColors(int kind);
    void openTimeFormats();

    TavoraChartCtl &m_chart;
    std::array<ColorLabel *, ColorRows> m_colorRows{};
    std::array<QComboBox *, Lists> m_lists{};
    std::array<QCheckBox *, Checks> m_checks{};
    ctrOSC *m_osc;
};
