#include "multiuser_fixture.h"

#include "multiuser/frm_active_users.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

QStringList rowTexts(const QTableWidget &table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column)->text());
    return texts;
}

} // namespace

TEST_F(MultiUserTest, ActiveUsersWindowListsTheConnections)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    planner->setFilename(timetable);

    frmActiveUsers window(*planner);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Current users for: ") + timetable);
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.refreshTimer().interval(), 5000);
    EXPECT_TRUE(window.refreshTimer().isActive());
    const QTableWidget &table = *window.usersTable();
    ASSERT_EQ(table.rowCount(), 1);
    const QStringList expected{QStringLiteral("2024/03/05"), QStringLiteral("07:09"),
                               QStringLiteral("PC1"), QStringLiteral("user of PC1"), QString()};
    EXPECT_EQ(rowTexts(table, 0), expected);
}

// Two planners of one computer: one line each with its user name, and the one that edits is
// marked; when it saves (gives the lock back) the mark goes with the next refresh.
TEST_F(MultiUserTest, ActiveUsersWindowMarksTheEditLockHolder)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    MultiUserHost colleague{QStringLiteral("PC1"), QStringLiteral("anna"), [] { return Morning; },
                            [](std::chrono::milliseconds) {}};
    clsMultiUser other(std::move(colleague));
    planner->setFilename(timetable);
    other.setFilename(timetable);
    ASSERT_TRUE(other.TransactionBeginn());

    frmActiveUsers window(*planner);
    const QTableWidget &table = *window.usersTable();
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.horizontalHeaderItem(4)->text(), QStringLiteral("Edit lock"));
    EXPECT_EQ(rowTexts(table, 0).mid(2),
              (QStringList{QStringLiteral("PC1"), QStringLiteral("user of PC1"), QString()}));
    EXPECT_EQ(rowTexts(table, 1).mid(2),
              (QStringList{QStringLiteral("PC1"), QStringLiteral("anna"), QStringLiteral("editing")}));

    other.TransactionCommit();
    touchLockFileLater();
    window.RefreshTimerTick();
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(1, 4)->text(), QString());
}

// A session without USER, USERNAME or LOGNAME (started by a service or a remote start) still
// names its user: the account's name.
TEST(MultiUserHost, UserNameWithoutSessionVariables)
{
    QByteArray saved[3];
    const char *variables[] = {"USER", "USERNAME", "LOGNAME"};
    for (int i = 0; i < 3; ++i) {
        saved[i] = qgetenv(variables[i]);
        qunsetenv(variables[i]);
    }
    const QString name = MultiUserHost::system().userName;
    for (int i = 0; i < 3; ++i) {
        if (!saved[i].isNull())
            qputenv(variables[i], saved[i]);
    }
    EXPECT_FALSE(name.isEmpty());
}

// The timer reads the list again only when the lock file changed since it was last read.
TEST_F(MultiUserTest, ActiveUsersWindowRefreshesWhenTheLockFileChanged)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    auto other = coordinator(QStringLiteral("PC2"));
    planner->setFilename(timetable);
    frmActiveUsers window(*planner);
    const QDateTime unchanged = QFileInfo(lockfile()).lastModified();

    other->setFilename(timetable);
    // The same last-write time as when the list was read: the window keeps its rows.
    {
        QFile file(lockfile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(unchanged, QFileDevice::FileModificationTime);
    }
    window.RefreshTimerTick();
    EXPECT_EQ(window.usersTable()->rowCount(), 1);

    touchLockFileLater();
    window.RefreshTimerTick();
    ASSERT_EQ(window.usersTable()->rowCount(), 2);
    EXPECT_EQ(window.usersTable()->item(1, 2)->text(), QStringLiteral("PC2"));
}

TEST_F(MultiUserTest, ActiveUsersWindowClosesWithBack)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    planner->setFilename(timetable);
    frmActiveUsers window(*planner);
    window.show();

    QPushButton *back = window.findChild<QPushButton *>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), QStringLiteral("&Back"));
    back->click();
    EXPECT_FALSE(window.isVisible());
}
