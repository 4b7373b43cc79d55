/*
 * Wraps the engine's default file layer in a copy that forwards every call to it, registers that
 * copy as the new default, and counts each completed write, truncation, sync and deletion. When
 * the count reaches the chosen operation, the process raises SIGKILL before the result returns to
 * the engine. installCountingVfs must run before any database is opened. setKillAt arms a new kill
 * point and restarts the count from zero.
 */
#include "counting_vfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>

namespace korvane::test {
namespace {

// Set at install to the previous default; every forward goes through it.
sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_vfs;
long g_count = 0;
// Counting pre-increments from zero, so a kill point of 0 or below never matches and only counts.
long g_killAt = 0;

// Called after each operation has reached the file: the k-th is done, nothing after it is.
int counted(int rc)
{
    // Failed operations count too, since rc is not checked. With g_killAt 3, the third counted
    // call reaches the file and the process dies before the engine sees its result.
    if (++g_count == g_killAt)
        std::raise(SIGKILL);
    return rc;
}

// Our file object; the engine's own follows it in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file *real;
};

sqlite3_file *real(sqlite3_file *file)
{
    // The cast holds because base is File's first member, so the engine's file pointer is the
    // File's address.
    return reinterpret_cast<File *>(file)->real;
}

int xClose(sqlite3_file *f)
{
    // A real file whose open left no methods has nothing to close.
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int xWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    return counted(real(f)->pMethods->xWrite(real(f), buffer, amount, offset));
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    return counted(real(f)->pMethods->xTruncate(real(f), size));
}
int xSync(sqlite3_file *f, int flags)
{
    return counted(real(f)->pMethods->xSync(real(f), flags));
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file *f, int *out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1 methods only: without shared memory or memory mapping the engine uses the rollback
// journal and reads through xRead, so every change to the files passes the counters above.
const sqlite3_io_methods Methods = {
    1,          xClose,    xRead,         xWrite,
    xTruncate,  xSync,     xFileSize,     xLock,
    xUnlock,    xCheckReservedLock, xFileControl, xSectorSize,
    xDeviceCharacteristics, nullptr, nullptr, nullptr,
    nullptr,    nullptr,   nullptr,
};

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *ours = reinterpret_cast<File *>(file);
    // The real file sits right after File in the block the engine allocates, which is sized by
    // szOsFile.
    ours->real = reinterpret_cast<sqlite3_file *>(ours + 1);
    const int rc = g_real->xOpen(g_real, name, ours->real, flags, outFlags);
    // When the real open set no methods, ours stays null as well, so the engine treats the file as
    // never opened.
    ours->base.pMethods = ours->real->pMethods ? &Methods : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    // Counted because deleting the journal is the commit of a rollback-journal save.
    return counted(g_real->xDelete(g_real, name, syncDir));
}

} // namespace

void installCountingVfs()
{
    g_real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real layer's other fields, such as the path length limit.
    g_vfs = *g_real;
    // At version 1 the engine uses only the version-1 members, all of which are overridden below.
    g_vfs.iVersion = 1;
    // Example: a real szOsFile of N gives each open file sizeof(File) + N bytes.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.zName = "korvane-counting";
    g_vfs.pAppData = nullptr;
    g_vfs.xOpen = xOpen;
    g_vfs.xDelete = xDelete;
    // The lambdas capture nothing, so they convert to plain function pointers; they ignore the
    // layer passed in and forward to g_real.
    g_vfs.xAccess = [](sqlite3_vfs *, const char *name, int flags, int *out) {
        return g_real->xAccess(g_real, name, flags, out);
    };
    g_vfs.xFullPathname = [](sqlite3_vfs *, const char *name, int size, char *out) {
        return g_real->xFullPathname(g_real, name, size, out);
    };
    g_vfs.xDlOpen = [](sqlite3_vfs *, const char *name) { return g_real->xDlOpen(g_real, name); };
    g_vfs.xDlError = [](sqlite3_vfs *, int size, char *out) { g_real->xDlError(g_real, size, out); };
    g_vfs.xDlSym = [](sqlite3_vfs *, void *handle, const char *symbol) {
        return g_real->xDlSym(g_real, handle, symbol);
    };
    g_vfs.xDlClose = [](sqlite3_vfs *, void *handle) { g_real->xDlClose(g_real, handle); };
    g_vfs.xRandomness = [](sqlite3_vfs *, int size, char *out) {
        return g_real->xRandomness(g_real, size, out);
    };
    g_vfs.xSleep = [](sqlite3_vfs *, int micro) { return g_real->xSleep(g_real, micro); };
    g_vfs.xCurrentTime = [](sqlite3_vfs *, double *out) {
        return g_real->xCurrentTime(g_real, out);
    };
    g_vfs.xGetLastError = [](sqlite3_vfs *, int size, char *out) {
        // The real layer may leave this member null, and then 0 is returned.
        return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
    };
    // The flag 1 makes this the default, so opens that name no layer pass through the counters.
    sqlite3_vfs_register(&g_vfs, 1);
}

void setKillAt(long operation)
{
    g_killAt = operation;
    g_count = 0;
}

long countedOperations()
{
    return g_count;
}

} // namespace korvane::test
