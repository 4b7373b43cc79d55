#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;
class TavoraChartCtl;

// The caption formats of the time-line stripes per zoom level, the notch time format and the
// chart's font. "&OK" writes the formats; the font is taken at once when chosen.
class frmTimeFormats : public QDialog
{
    Q_OBJECT

public:
    explicit frmTimeFormats(TavoraChartCtl &chart, QWidget *parent = nullptr);

    // A format field: its zoom level and stripe type.
    struct FormatField {
        long zoom;
        long stripeType;
        QLineEdit *field;
    };
    [[nodiscard]] const std::vector<FormatField> &FormatFields() const { return m_fields; }

    // Writes every field into the chart and closes.
    void cmdOK_Click();

private:
    void Form_Load();
    void cmdFont_Click();

    TavoraChartCtl &m_chart;
    std::vector<FormatField> m_fields;
    QLineEdit *m_times;
    QCheckBox *m_trim;
};
