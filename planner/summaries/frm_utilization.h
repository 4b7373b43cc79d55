#pragma once

#include "model/chart_types.h"
#include "store/messenger.h"
#include "summaries/utilization_model.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>

class QTableView;
class iSummaryHost;

// The utilization window: one line per day from 2004 to five years ahead, one column per
// resource, each cell the booked share of the resource's time that day, coloured by level. It
// follows the main window's date and recomputes a moment after the appointments change.
class frmUtilization : public QWidget, public iMessenger
{
    Q_OBJECT

public:
    static constexpr int RecomputeDelayMs = 200;
    // The width of a resource column before the user chose one.
    static constexpr int DesignedResourceWidth = 140;

    explicit frmUtilization(iSummaryHost &host, QWidget *parent = nullptr);
    ~frmUtilization() override;

    // The clock for the table's last year and the line made current at opening; tests pin it.
    void setNowSource(std::function<DateTime()> now) { m_now = std::move(now); }

    // Restores the place, builds the columns, registers with the store and computes. False when
    // the window closed instead (no resources).
    bool Load();

    // Makes the line of the day containing `date` current.
    void MoveTo(DateTime date);
    // Computes the figures again, with resources and capacities as they stand now.
    void ShowData();
    // What the recompute timer does when it fires; tests call it directly.
    void RecomputeTimerFired();

    [[nodiscard]] QTableView *Grid() const { return m_grid; }
    [[nodiscard]] clsUtilizationModel &Model() { return m_model; }
    [[nodiscard]] QTimer &RecomputeTimer() { return m_timer; }
    [[nodiscard]] int ComputeCount() const { return m_computeCount; }

    // iMessenger
    [[nodiscard]] QString ID() const override { return m_id; }
    void ItemAdded(const QString &, const QString &) override { scheduleRecompute(); }
    void ItemChanging(const QString &, const QString &) override { scheduleRecompute(); }
    void ItemChanged(const QString &, const QString &) override { scheduleRecompute(); }
    void ItemDeleteAfter(const QString &, const QString &) override { scheduleRecompute(); }
    void RowsChanged() override { scheduleRecompute(); }
    void ItemsChanged() override { scheduleRecompute(); }

signals:
    // The window is closing; the main window forgets it.
    void Unloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void scheduleRecompute() { m_timer.start(); }
    // True when the key belonged to the window (Escape, the help keys).
    bool handleKey(QKeyEvent *event);
    void readColumnWidths();
    void applyColumnWidths();
    void columnResized(int column, int newWidth);
    void lineDoubleClicked(int line);
    void Unload();

    iSummaryHost &m_host;
    QString m_id;
    std::function<DateTime()> m_now;
    clsUtilizationModel m_model;
    QTableView *m_grid;
    QTimer m_timer;
    int m_dateWidth = 0;
    int m_resourceWidth = DesignedResourceWidth;
    bool m_loading = false;
    bool m_registered = false;
    bool m_unloaded = false;
    bool m_sizingColumns = false;
    int m_computeCount = 0;
};
