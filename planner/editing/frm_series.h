#pragma once

#include "editing/series_rule.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TavoraChartCtl;
class clsItems;

// "Appointment-Series": generates a recurring series from the appointment `ItemID` names. The
// first dates the inputs would give are listed as the user types, collisions marked.
class frmSeries : public QDialog
{
    Q_OBJECT

public:
    // How many dates the list shows.
    static constexpr int PreviewDates = 10;

    frmSeries(TavoraChartCtl &chart, clsItems &items, QWidget *parent = nullptr);

    void setItemID(const QString &key);
    [[nodiscard]] const QString &ItemID() const { return m_itemId; }

    // OK: checks the inputs and generates; false (and the dialog stays) on an input error.
    bool Update();

    [[nodiscard]] QComboBox *typeList() const { return m_type; }
    [[nodiscard]] QLineEdit *intervalField() const { return m_interval; }
    [[nodiscard]] QLineEdit *countField() const { return m_count; }
    [[nodiscard]] QLineEdit *untilField() const { return m_until; }
    [[nodiscard]] QListWidget *previewList() const { return m_preview; }
    [[nodiscard]] QLabel *statusLine() const { return m_status; }

private:
    void createFields();
    // The request the fields describe, for the master's times; none without a master.
    [[nodiscard]] std::optional<SeriesRequest> request() const;
    void refreshPreview();
    void generate(const SeriesRequest &series);

    TavoraChartCtl &m_chart;
    clsItems &m_items;
    QString m_itemId;
    QComboBox *m_type = nullptr;
    QLineEdit *m_interval = nullptr;
    QLineEdit *m_count = nullptr;
    QLineEdit *m_until = nullptr;
    QToolButton *m_picker = nullptr;
    QListWidget *m_preview = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_ok = nullptr;
};
