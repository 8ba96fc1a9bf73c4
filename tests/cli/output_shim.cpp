// Loaded into tallyline-cli with LD_PRELOAD, so that a test can make its standard output
// misbehave as some devices and file systems do:
//   TALLY_SHIM_WRITE_MAX=N    each write to standard output takes at most N bytes
//   TALLY_SHIM_CLOSE_ERRNO=E  closing standard output fails with errno E, after it closed
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

long variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

template <typename Function> Function next(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size) {
    static const auto realWrite = next<ssize_t (*)(int, const void *, size_t)>("write");
    static const long most = variable("TALLY_SHIM_WRITE_MAX");
    if (fd == STDOUT_FILENO && most > 0 && size > static_cast<size_t>(most))
        size = static_cast<size_t>(most);
    return realWrite(fd, data, size);
}

extern "C" int close(int fd) {
    static const auto realClose = next<int (*)(int)>("close");
    static const long error = variable("TALLY_SHIM_CLOSE_ERRNO");
    const int result = realClose(fd);
    if (fd != STDOUT_FILENO || error == 0 || result != 0)
        return result;
    errno = static_cast<int>(error);
    return -1;
}
