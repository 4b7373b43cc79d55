#pragma once

#include "multiuser/lock_record.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// The lock file held open exclusively for the moment of one operation. Exclusion is an advisory
// lock (flock) that every planner takes on the file before it reads or writes a record; the file
// is closed, and the lock given back, when the object goes.
class clsLockFile
{
public:
    enum class Mode { CreateIfMissing, ExistingOnly };
    enum class Status {
        Opened,
        Missing, // ExistingOnly and there is no lock file
        Busy,    // another planner held the lock through the whole grace time
        Failed,  // any other failure; errorString() says which
    };

    clsLockFile() = default;
    ~clsLockFile();
    clsLockFile(const clsLockFile &) = delete;
    clsLockFile &operator=(const clsLockFile &) = delete;

    // One attempt: opens the file and waits up to `grace` for the lock, which another planner
    // holds only for the few microseconds of one operation.
    Status open(const QString &path, Mode mode, std::chrono::milliseconds grace);
    void close();

    [[nodiscard]] QString errorString() const { return m_error; }

    // Complete records in the file; a partial record at the end does not count.
    [[nodiscard]] int recordCount() const;
    // `index` 0 is record 1. Read and write failures throw ChartError.
    [[nodiscard]] LockRecord read(int index) const;
    void write(int index, const LockRecord &record);
    // Deletes the file while the lock is still held, so no planner can slip a record into it.
    void remove();
    [[nodiscard]] QDateTime lastModified() const;

private:
    enum class LockResult { Locked, Busy, Failed };
    [[nodiscard]] LockResult lockWithin(std::chrono::milliseconds grace);
    [[nodiscard]] bool stillNamedByPath() const;
    Status fail(const QString &what);

    int m_fd = -1;
    QString m_path;
    QString m_error;
};

// Last-write time of a file, to the millisecond; invalid when the file does not exist.
[[nodiscard]] QDateTime lastWriteTime(const QString &path);

// Which file a path names: another file moved or copied under the same name is another file.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};
// Nothing when no file exists at the path.
[[nodiscard]] std::optional<FileIdentity> fileIdentity(const QString &path);
