#pragma once

#include "multiuser/lock_record.h"
#include "multiuser/multi_user.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

// A timetable in a temporary folder, written long ago so that any later write shows in its
// last-write time, and coordinators with their own names, clock and recorded waits.
class MultiUserTest : public ::testing::Test
{
protected:
    static inline const QDateTime Morning{QDate(2024, 3, 5), QTime(7, 9, 30)};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        timetable = dir.filePath(QStringLiteral("plan.rcd"));
        QFile file(timetable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("timetable");
        ASSERT_TRUE(file.flush()); // a write after setting the time would move it to now
        file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                         QFileDevice::FileModificationTime);
    }

    [[nodiscard]] QString lockfile() const { return timetable + QStringLiteral(".LOCK"); }

    std::unique_ptr<clsMultiUser> coordinator(const QString &computer,
                                              const QDateTime &now = Morning)
    {
        MultiUserHost host{computer, QStringLiteral("user of ") + computer,
                           [now] { return now; },
                           [this](std::chrono::milliseconds span) { waits.push_back(span); }};
        return std::make_unique<clsMultiUser>(std::move(host));
    }

    [[nodiscard]] QByteArray lockBytes() const
    {
        QFile file(lockfile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    [[nodiscard]] LockRecord record(int index) const
    {
        return LockRecord::fromBytes(lockBytes().mid(index * LockRecord::Size, LockRecord::Size));
    }

    void writeLockBytes(const QByteArray &bytes) const
    {
        QFile file(lockfile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Moves the lock file's last-write time on, as a later change by another planner would.
    void touchLockFileLater() const
    {
        QFile file(lockfile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                         QFileDevice::FileModificationTime);
    }

    QTemporaryDir dir;
    QString timetable;
    std::vector<std::chrono::milliseconds> waits;
};
