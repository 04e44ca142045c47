// The file rule and the helpers the file layer's sources share: what stands
// under a name (a regular file, or why not), short reasons for failures,
// letter-case comparison and writing every byte.
#include "platform/file_io.hpp"

#include "platform/files.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::platform::file_io {

namespace {

/// "a directory", "a FIFO", ... for a file type that is not a regular file.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "not a plain file";
}

} // namespace

bool sameWithoutCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string errnoReason() {
    switch (errno) {
    case ENOENT:
        return "no such file";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "read-only file system";
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "disk quota exceeded";
    case EIO:
        return "input/output error";
    case ELOOP:
        return "a loop of links";
    case EISDIR:
        return "it is a directory";
    case ENOTDIR:
        return "bad folder in its path";
    case ENAMETOOLONG:
        return "the name is too long";
    case EFBIG:
        return "the file is too large";
    case EMFILE:
    case ENFILE:
        return "too many open files";
    default:
        return std::strerror(errno);
    }
}

bool writeRefused() {
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Standing standingOf(const std::string& path) {
    Standing standing;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno == ENOENT) {
            standing.missing = true;
        } else {
            standing.refusal = errnoReason();
        }
        return standing;
    }
    if (S_ISREG(entry.st_mode)) {
        return standing;
    }
    if (!S_ISLNK(entry.st_mode)) {
        standing.refusal = "it is " + kindOf(entry.st_mode);
        return standing;
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        standing.refusal = errno == ENOENT ? "it links to nothing" : errnoReason();
        return standing;
    }
    if (!S_ISREG(target.st_mode)) {
        standing.refusal = "it links to " + kindOf(target.st_mode);
    }
    return standing;
}

void fail(const char* action, const std::string& name, const std::string& reason, bool refused) {
    throw FileError(std::string("cannot ") + action + " file " + name + ": " + reason, refused,
                    reason);
}

int openRegularFile(const std::string& path, int flags, const std::string& name,
                    const char* action) {
    const Standing standing = standingOf(path);
    if (!standing.refusal.empty()) {
        fail(action, name, standing.refusal);
    }
    const bool create = standing.missing && (flags & O_CREAT) != 0;
    if (standing.missing && !create) {
        fail(action, name, "no such file");
    }
    const int truncate = flags & O_TRUNC;
    int openFlags = (flags & ~(O_CREAT | O_TRUNC)) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (create) {
        // O_EXCL with O_CREAT never follows a link: a link that appeared
        // meanwhile makes the open fail rather than create its target.
        openFlags |= O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    const int fd = ::open(path.c_str(), openFlags, 0644);
    if (fd < 0) {
        const bool refused = writeRefused();
        fail(action, name, errnoReason(), refused);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(action, name, "it is not a plain file");
    }
    // Reads and writes of a regular file wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (truncate != 0 && ::ftruncate(fd, 0) != 0) {
        const bool refused = writeRefused();
        const std::string reason = errnoReason();
        ::close(fd);
        fail(action, name, reason, refused);
    }
    return fd;
}

} // namespace vesk::platform::file_io
