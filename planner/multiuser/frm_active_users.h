#pragma once

#include <QDialog>
#include <QTimer>

class QTableWidget;
class clsMultiUser;

// The modeless window listing the planners connected to the open timetable today. It reads the
// list again every few seconds, but only when the lock file has changed.
class frmActiveUsers : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMs = 5000;

    explicit frmActiveUsers(clsMultiUser &multiUser, QWidget *parent = nullptr);

    // The refresh timer's work, callable without waiting for the timer.
    void RefreshTimerTick();

    [[nodiscard]] QTableWidget *usersTable() const { return m_users; }
    [[nodiscard]] QTimer &refreshTimer() { return m_timer; }

private:
    void FillUsers();

    clsMultiUser &m_multiUser;
    QTableWidget *m_users = nullptr;
    QTimer m_timer;
};
