#include "counting_file_calls.h"

#include <algorithm>
#include <csignal>
#include <cstddef>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::test {
namespace {

bool g_armed = false;
long g_count = 0;
long g_killAt = 0;
// Pieces small enough that a copy of a small timetable takes many writes.
constexpr std::size_t Piece = 4096;

// Called after a call has reached the file system: the k-th is done, nothing after it is.
template <typename Result>
Result counted(Result result)
{
    if (g_armed && ++g_count == g_killAt)
        std::raise(SIGKILL);
    return result;
}

// The C library's own function, found behind the one defined here.
template <typename Function>
Function realCall(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isFile(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void armFileCalls(long killAt)
{
    g_killAt = killAt;
    g_count = 0;
    g_armed = true;
}

long countedFileCalls()
{
    return g_count;
}

} // namespace korvane::test

using korvane::test::counted;
using korvane::test::realCall;

// These definitions stand in front of the C library's for the whole program, Qt included.
extern "C" {

ssize_t write(int fd, const void *buffer, size_t size)
{
    static const auto real = realCall<ssize_t (*)(int, const void *, size_t)>("write");
    if (!korvane::test::g_armed || !korvane::test::isFile(fd))
        return real(fd, buffer, size);
    // A short write is allowed; callers write the rest.
    return counted(real(fd, buffer, std::min(size, korvane::test::Piece)));
}

int fsync(int fd)
{
    static const auto real = realCall<int (*)(int)>("fsync");
    return counted(real(fd));
}

int fdatasync(int fd)
{
    static const auto real = realCall<int (*)(int)>("fdatasync");
    return counted(real(fd));
}

int ftruncate(int fd, off_t size)
{
    static const auto real = realCall<int (*)(int, off_t)>("ftruncate");
    return counted(real(fd, size));
}

int rename(const char *from, const char *to)
{
    static const auto real = realCall<int (*)(const char *, const char *)>("rename");
    return counted(real(from, to));
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto real = realCall<int (*)(int, const char *, int, const char *)>("renameat");
    return counted(real(fromDir, from, toDir, to));
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    static const auto real =
        realCall<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return counted(real(fromDir, from, toDir, to, flags));
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static const auto real = realCall<int (*)(int, const char *, int, const char *, int)>("linkat");
    return counted(real(fromDir, from, toDir, to, flags));
}

int unlink(const char *path)
{
    static const auto real = realCall<int (*)(const char *)>("unlink");
    return counted(real(path));
}

int unlinkat(int dir, const char *path, int flags)
{
    static const auto real = realCall<int (*)(int, const char *, int)>("unlinkat");
    return counted(real(dir, path, flags));
}

} // extern "C"
