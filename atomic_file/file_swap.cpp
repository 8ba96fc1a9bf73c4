#include "file_swap.h"

#include "attribute_copy.h"
#include "pending_files.h"
#include "swap_target.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tally::atomic {

namespace {

using Kind = SwapFailure::Kind;

// The dot, the dot before the random part, the six random characters and the tilde.
constexpr std::size_t kNewNameExtra = 9;

int closeChecked(int fd) {
    // After close the descriptor is gone whatever it returns; EINTR is no failure to write.
    const int result = ::close(fd);
    return result == 0 || errno == EINTR ? 0 : errno;
}

// The rename itself reaches the disk with the folder. The new file is in place already, so a
// folder that cannot be synced is no failure of the save.
void syncFolder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileSwap::FileSwap(std::string path, SwapRules rules) : m_path(std::move(path)), m_rules(rules) {}

FileSwap::~FileSwap() {
    cancel();
}

std::optional<SwapFailure> FileSwap::fail(SwapFailure failure) {
    cancel();
    m_failure = std::move(failure);
    return m_failure;
}

std::optional<SwapFailure> FileSwap::failWith(Kind kind, int error) {
    SwapFailure failure;
    failure.kind = kind;
    failure.error = error;
    return fail(std::move(failure));
}

std::optional<SwapFailure> FileSwap::open() {
    if (m_failure)
        return m_failure;
    auto target = swapTargetOf(m_path);
    if (std::holds_alternative<DescriptorLink>(target))
        return failWith(Kind::NotRegular, 0);
    if (const int *error = std::get_if<int>(&target))
        return failWith(Kind::Unreadable, *error);
    m_target = std::get<std::string>(target);
    struct stat old {};
    if (::stat(m_target.c_str(), &old) != 0) {
        if (errno != ENOENT || !m_rules.mayCreate)
            return failWith(Kind::Unreadable, errno);
        return makeNewFile(m_rules.newFileMode);
    }
    if (auto failure = checkOld(old))
        return failure;
    if (auto failure = makeNewFile(old.st_mode & 07777))
        return failure;
    return takeOver(old);
}

std::optional<SwapFailure> FileSwap::checkOld(const struct stat &old) {
    if (!S_ISREG(old.st_mode)) {
        SwapFailure failure;
        failure.kind = Kind::NotRegular;
        failure.isFolder = S_ISDIR(old.st_mode);
        return fail(std::move(failure));
    }
    // As the file's permissions say for this user, not only the folder's: a rename would
    // replace a read-only file or another user's file as easily as any other.
    if (::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0)
        return failWith(Kind::NotWritable, errno);
    if (old.st_nlink > 1 && !m_rules.splitHardLinks) {
        SwapFailure failure;
        failure.kind = Kind::HardLinks;
        failure.count = static_cast<unsigned long>(old.st_nlink);
        return fail(std::move(failure));
    }
    m_identity = identityOf(m_target);
    if (!m_identity)
        return failWith(Kind::Unreadable, errno);
    return std::nullopt;
}

// Hidden, named after the file ".<name>.XXXXXX~" so that its owner can tell whose it is; a
// short name of its own where the file's name is near the longest allowed.
std::optional<SwapFailure> FileSwap::makeNewFile(unsigned mode) {
    const std::string fileName = m_target.substr(m_target.rfind('/') + 1);
    const std::string pattern = folderOf(m_target) + (fileName.size() + kNewNameExtra <= NAME_MAX
                                                          ? "/." + fileName + ".XXXXXX~"
                                                          : std::string("/.tallyline-XXXXXX~"));
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    {
        const TerminationSignalsHeld held;
        m_fd = ::mkostemps(name.data(), 1, O_CLOEXEC);
        if (m_fd >= 0) {
            m_newPath = name.data();
            PendingFiles::add(m_newPath);
        }
    }
    if (m_fd < 0)
        return failWith(Kind::NoTemporary, errno);
    // mkostemp makes it 0600; a new file takes the mode asked, less the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (!m_identity && ::fchmod(m_fd, static_cast<mode_t>(mode) & ~mask) != 0)
        return failWith(Kind::ModeNotKept, errno);
    return std::nullopt;
}

// Owner first: a change of owner clears the set-user and set-group bits. Only root may give a
// file to another user: anyone else gets the swap refused rather than a file that silently
// changed hands or group.
std::optional<SwapFailure> FileSwap::takeOver(const struct stat &old) {
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(m_fd, old.st_uid, old.st_gid) != 0)
        return failWith(Kind::OwnerNotKept, errno);
    if (::fchmod(m_fd, old.st_mode & 07777) != 0)
        return failWith(Kind::ModeNotKept, errno);
    if (const std::optional<AttributeFailure> attribute = copyExtendedAttributes(m_target, m_fd)) {
        SwapFailure failure;
        failure.kind = Kind::AttributeNotKept;
        failure.error = attribute->error;
        failure.name = attribute->name;
        return fail(std::move(failure));
    }
    return std::nullopt;
}

std::optional<SwapFailure> FileSwap::write(const char *bytes, std::size_t size) {
    if (m_failure)
        return m_failure;
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failWith(Kind::WriteFailed, errno);
        if (written == 0)
            return failWith(Kind::WriteFailed, ENOSPC);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

bool FileSwap::oldFileUnchanged() const {
    if (!m_identity) // it did not exist: nothing may have come in its place either
        return ::access(m_target.c_str(), F_OK) != 0 && errno == ENOENT;
    return identityOf(m_target) == m_identity;
}

std::optional<SwapFailure> FileSwap::commit() {
    if (m_failure)
        return m_failure;
    if (::fsync(m_fd) != 0)
        return failWith(Kind::WriteFailed, errno);
    const int fd = std::exchange(m_fd, -1);
    if (const int error = closeChecked(fd))
        return failWith(Kind::WriteFailed, error);
    if (!oldFileUnchanged())
        return failWith(Kind::Changed, 0);
    if (::rename(m_newPath.c_str(), m_target.c_str()) != 0)
        return failWith(Kind::ReplaceFailed, errno);
    PendingFiles::drop(m_newPath);
    m_newPath.clear();
    syncFolder(folderOf(m_target));
    return std::nullopt;
}

void FileSwap::cancel() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_newPath.empty()) {
        ::unlink(m_newPath.c_str());
        PendingFiles::drop(m_newPath);
        m_newPath.clear();
    }
}

} // namespace tally::atomic
