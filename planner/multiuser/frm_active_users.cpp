/*
 * Shows a modeless dialog with a read-only table of the users that clsMultiUser reports for the
 * open file: one row per user and five columns. The constructor fills the table once and then
 * starts a timer. On each tick the dialog asks the multi-user object whether the lock has changed,
 * and only then rebuilds the rows from GetUsers. The window title is the template with the file
 * name put in.
 */
#include "multiuser/frm_active_users.h"

#include "common/placeholders.h"
#include "multiuser/multi_user.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The %s is filled by FillPlaceholders with the shared file's name.
const QString TitleTemplate = QStringLiteral("Current users for: %s");

QStringList columnCaptions()
{
    return {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Computer"),
            QStringLiteral("User"), QStringLiteral("Edit lock")};
}

// The cells must stay in the order of columnCaptions; the last cell is blank for users who do not
// hold the edit lock.
QStringList cellsOf(const ActiveUser &user)
{
    return {user.date, user.time, user.computerName, user.userName,
            user.holdsEditLock ? QStringLiteral("editing") : QString()};
}

} // namespace

frmActiveUsers::frmActiveUsers(clsMultiUser &multiUser, QWidget *parent)
    : QDialog(parent), m_multiUser(multiUser), m_users(new QTableWidget(this))
{
    setModal(false);
    setWindowTitle(FillPlaceholders(TitleTemplate, {m_multiUser.Filename()}));

    m_users->setAccessibleName(QStringLiteral("Active users"));
    // The column count comes from the captions, so the header and the cells stay in step.
    m_users->setColumnCount(static_cast<int>(columnCaptions().size()));
    m_users->setHorizontalHeaderLabels(columnCaptions());
    m_users->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows walk the list; Tab goes on to the button.
    m_users->setTabKeyNavigation(false);
    m_users->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_users->verticalHeader()->hide();
    m_users->horizontalHeader()->setStretchLastSection(true);

    auto *back = new QPushButton(QStringLiteral("&Back"), this);
    connect(back, &QPushButton::clicked, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_users);
    layout->addWidget(back, 0, Qt::AlignRight);
    resize(520, 260);

    // The first fill happens at once, so the dialog never opens empty while it waits five seconds
    // for the timer.
    FillUsers();
    m_timer.setInterval(RefreshIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &frmActiveUsers::RefreshTimerTick);
    m_timer.start();
}

void frmActiveUsers::RefreshTimerTick()
{
    if (m_multiUser.LockHasChanged())
        FillUsers();
}

void frmActiveUsers::FillUsers()
{
    QList<ActiveUser> users;
    m_multiUser.GetUsers(users);
    // setRowCount drops surplus rows when fewer users come back, and setItem replaces each cell's
    // item, so no row from an earlier fill survives.
    m_users->setRowCount(static_cast<int>(users.size()));
    for (int row = 0; row < users.size(); ++row) {
        const QStringList cells = cellsOf(users.at(row));
        for (int column = 0; column < cells.size(); ++column)
            m_users->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
}
