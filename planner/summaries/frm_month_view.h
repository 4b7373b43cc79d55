#pragma once

#include "model/chart_types.h"
#include "store/messenger.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TavoraChartCtl;
class iSummaryHost;

// The monthly summary of one resource: a chart with one row per day of the month, each a 24-hour
// time line showing the day's part of every appointment of the resource. It pages by month,
// prints, and leads back to the main window: a double-click on an entry selects its appointment,
// on a day row makes that day the main window's date. Several may be open at once.
class frmMonthView : public QWidget, public iMessenger
{
    Q_OBJECT

public:
    explicit frmMonthView(iSummaryHost &host, QWidget *parent = nullptr);
    ~frmMonthView() override;

    // Builds the chart's content and registers with the store.
    void Load();

    [[nodiscard]] const QString &RessourceID() const { return m_resourceId; }
    // Stores the key and titles the window after the resource's caption in the main chart.
    void setRessourceID(const QString &value);
    [[nodiscard]] DateTime ThisMonth() const { return m_thisMonth; }
    // Shows the month of `value` and rebuilds the entries.
    void setThisMonth(DateTime value);
    // Rebuilds the entries of the month shown.
    void ReadItems();

    [[nodiscard]] TavoraChartCtl &cntAC() const { return *m_chart; }

    // iMessenger
    [[nodiscard]] QString ID() const override { return m_id; }
    void ItemAdded(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemChanged(const QString &, const QString &) override { ReadItems(); }
    void ItemDeleteAfter(const QString &, const QString &) override { ReadItems(); }
    void ItemsChanged() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    // The chart a whole day wide with all 31 rows visible.
    void layOutChart();
    void pageMonths(int months);
    bool handleKey(const QKeyEvent &event);
    void print();
    void entryDoubleClicked(long index);
    void dayDoubleClicked(double y);
    void hoveringOverEntry(QString &caption, long index);
    void Unload();

    iSummaryHost &m_host;
    QString m_id;
    QString m_resourceId;
    DateTime m_thisMonth = 0;
    TavoraChartCtl *m_chart;
    QLabel *m_month;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_print;
    bool m_registered = false;
    bool m_unloaded = false;
};
