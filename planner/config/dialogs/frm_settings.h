#pragma once

#include "config/dialogs/core_time_week.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class ColorLabel;
class TavoraChartCtl;
class clsItems;
class clsSettings;
class ctrOSC;

// "Settings Current Timetable": automatic deletion of old appointments, the core times of each
// weekday, the utilization colours and the time grid. The chart's values are read once, when
// the dialog is first shown; they reach the chart and the timetable settings only through the
// strip's SaveChanges.
class frmSettings : public QDialog
{
    Q_OBJECT

public:
    frmSettings(TavoraChartCtl &chart, clsSettings &settings, clsItems &store,
                QWidget *parent = nullptr);

    [[nodiscard]] ctrOSC &osc() const { return *m_osc; }
    // The weekday whose core times the fields show (0 = Monday).
    [[nodiscard]] int ShownWeekday() const { return m_shownWeekday; }
    [[nodiscard]] const CoreTimeWeek &WorkingCoreTimes() const { return m_week; }

    // Shows the core times of a weekday in the fields.
    void ShowCoreTimes(int weekday);
    // Writes the dialog into the timetable settings and the chart; false when the user left the
    // routine after a failure.
    bool SaveData();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildDays();
    void buildCoreTimes();
    void buildUtilization();
    void buildTimeGrid();
    void Form_Load();
    void Form_Activate();
    void optWeekday_Click(int weekday);
    bool storeShownFields();
    void chooseLevelColor(int level);
    void openCleanUp();
    void markDirty();

    TavoraChartCtl &m_chart;
    clsSettings &m_settings;
    clsItems &m_store;

    QLineEdit *m_days = nullptr;
    QButtonGroup *m_weekdays = nullptr;
    std::array<QLineEdit *, CoreTimeWeek::Intervals> m_starts{};
    std::array<QLineEdit *, CoreTimeWeek::Intervals> m_ends{};
    QCheckBox *m_markCoretimes = nullptr;
    std::array<ColorLabel *, 6> m_levels{};
    QComboBox *m_grid = nullptr;
    QCheckBox *m_showGrid = nullptr;
    QCheckBox *m_snapToGrid = nullptr;
    QCheckBox *m_moveWholeDay = nullptr;
    ctrOSC *m_osc = nullptr;

    CoreTimeWeek m_week;
    int m_shownWeekday = 0;
    // Set while the dialog fills the time fields itself, so their changes are no edits.
    bool m_refreshing = false;
    bool m_activated = false;
};
