#pragma once

#include "model/chart_types.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TavoraChartCtl;
class clsItems;

// "Delete Appointments": deletes every appointment that ended on or before a date. While the
// clean-up runs the dialog stays open; closing it then stops the clean-up, keeping what was
// deleted so far, and the dialog closes when the clean-up has ended.
class frmClearUp : public QDialog
{
    Q_OBJECT

public:
    frmClearUp(TavoraChartCtl &chart, clsItems &store, QWidget *parent = nullptr);

    // Asks, then deletes; true when the clean-up ran to its end or was stopped, false when the
    // date is missing, the user said No or left after a failure.
    bool CleanUp();
    [[nodiscard]] bool Busy() const { return m_busy; }

    [[nodiscard]] QLineEdit *dateField() const { return m_date; }
    [[nodiscard]] QLabel *statusLine() const { return m_status; }
    [[nodiscard]] QProgressBar *progressBar() const { return m_progress; }

public slots:
    // While busy: requests the stop instead of closing.
    void reject() override;

private:
    void cmdOK_Click();
    [[nodiscard]] bool testing(long position, long count, DateTime start);

    TavoraChartCtl &m_chart;
    clsItems &m_store;
    QLineEdit *m_date;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_ok;
    QPushButton *m_back;
    bool m_busy = false;
    bool m_stopRequested = false;
};
