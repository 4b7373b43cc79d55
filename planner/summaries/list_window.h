#pragma once

#include "config/grid_layout_file.h"
#include "store/messenger.h"

#include <QMainWindow>
#include <QTimer>

class QAction;
class QLabel;
class ListModel;
class clsIniFile;
class clsItems;
class clsLayoutGrid;
class iListHost;

// The list of all appointments ("All Appointments"): one line per appointment of the store, with
// sorting, merged cells, deleting, the clipboard, export, printing and the grid layouts. It
// listens to the store but refreshes lazily: a change only marks the list stale, and the next
// refresh trigger (activation, the 5-second tick, the mouse over the grid, a selection made
// elsewhere) shows it.
class frmListview : public QMainWindow, public iMessenger
{
    Q_OBJECT

public:
    frmListview(clsItems &store, iListHost &host, clsIniFile &settings,
                GridLayoutFiles layoutFiles = GridLayoutFiles::Installed(),
                QWidget *parent = nullptr);
    ~frmListview() override;

    [[nodiscard]] QString ID() const override { return m_id; }

    void RefreshData(bool rebind);
    void SortGrid(bool ascending);
    void ToggleColMerge();
    void DeleteItems();
    // The 5-second tick.
    void RefreshTick();

    [[nodiscard]] clsLayoutGrid &grid() const { return *m_grid; }
    [[nodiscard]] int sortColumn() const { return m_sortColumn; }
    [[nodiscard]] bool isStale() const { return m_stale; }
    [[nodiscard]] const QString &lastKey() const { return m_lastKey; }
    [[nodiscard]] QTimer &refreshTimer() { return m_refreshTimer; }
    [[nodiscard]] QString statusText() const;
    // The menu and toolbar command with that object name.
    [[nodiscard]] QAction *command(const QString &name) const;

    void ItemAdded(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemChanged(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemDeleteAfter(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemsChanged() override;
    void ItemSelected(const QString &pStrItemID, const QString &pStrOrigin) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createCommands();
    void createMenus();
    void createToolBar();
    void connectGrid();
    void markStale(const QString &key);
    void updateStatus();
    void positionOn(int line, int column);
    // The column the view commands work on: the last heading clicked, else the current one.
    [[nodiscard]] int workingColumn() const;
    [[nodiscard]] QString currentKey() const;
    void showCurrentInPlanner();
    void showDetail();
    void openLayoutSettings();
    void openColumnOrder();

    clsItems &m_store;
    iListHost &m_host;
    clsIniFile &m_settings;
    GridLayoutFiles m_layoutFiles;
    QString m_id;
    ListModel *m_model;
    clsLayoutGrid *m_grid;
    QLabel *m_status;
    QTimer m_refreshTimer;
    int m_sortColumn = -1;
    bool m_stale = false;
    QString m_lastKey;
    bool m_closed = false;
};
