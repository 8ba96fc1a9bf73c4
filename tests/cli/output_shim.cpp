// Loaded into tallyline-cli with LD_PRELOAD, so that a test can make its output misbehave as
// some devices and file systems do:
//   TALLY_SHIM_WRITE_MAX=N         each write to standard output takes at most N bytes
//   TALLY_SHIM_CLOSE_ERRNO=E       closing standard output fails with errno E, after it closed
//   TALLY_SHIM_FILE_SYNC_ERRNO=E   the first fsync of a file written to fails with errno E
//   TALLY_SHIM_FILE_CLOSE_ERRNO=E  the first last close of a file written to fails with errno
//                                  E, after it closed, as a network file system reports a
//                                  write it could not make
// A file written to is a regular file open for writing other than the standard streams.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

template <typename Function> Function next(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isFileWrittenTo(int fd, struct stat &status) {
    if (fd <= STDERR_FILENO || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// Whether a descriptor of this process still leads to the file.
bool stillOpen(const struct stat &file) {
    const long most = sysconf(_SC_OPEN_MAX);
    for (int fd = 0; fd < (most > 0 && most < 65536 ? most : 1024); ++fd) {
        struct stat other {};
        if (fstat(fd, &other) == 0 && other.st_dev == file.st_dev && other.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// Sets `error` the first time it is asked, and says so.
bool failOnce(std::atomic<bool> &failed, long error) {
    if (error == 0 || failed.exchange(true))
        return false;
    errno = static_cast<int>(error);
    return true;
}

} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size) {
    static const auto realWrite = next<ssize_t (*)(int, const void *, size_t)>("write");
    static const long most = variable("TALLY_SHIM_WRITE_MAX");
    if (fd == STDOUT_FILENO && most > 0 && size > static_cast<size_t>(most))
        size = static_cast<size_t>(most);
    return realWrite(fd, data, size);
}

extern "C" int fsync(int fd) {
    static const auto realFsync = next<int (*)(int)>("fsync");
    static const long error = variable("TALLY_SHIM_FILE_SYNC_ERRNO");
    static std::atomic<bool> failed{false};
    struct stat status {};
    if (error != 0 && isFileWrittenTo(fd, status) && failOnce(failed, error))
        return -1;
    return realFsync(fd);
}

extern "C" int close(int fd) {
    static const auto realClose = next<int (*)(int)>("close");
    static const long error = variable("TALLY_SHIM_CLOSE_ERRNO");
    static const long fileError = variable("TALLY_SHIM_FILE_CLOSE_ERRNO");
    static std::atomic<bool> fileFailed{false};
    struct stat status {};
    const bool fileWrittenTo = fileError != 0 && isFileWrittenTo(fd, status);
    const int result = realClose(fd);
    if (result != 0)
        return result;
    if (fileWrittenTo && !stillOpen(status) && failOnce(fileFailed, fileError))
        return -1;
    if (fd != STDOUT_FILENO || error == 0)
        return result;
    errno = static_cast<int>(error);
    return -1;
}
