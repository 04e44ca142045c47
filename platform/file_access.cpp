// Whole-file reads, writes and appends of the suite's files, and the new
// files of the screen saves, each through the file rule (no FIFO, device,
// socket or directory is ever opened, no dangling link written through).
#include "platform/files.hpp"

#include "platform/file_io.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::platform {

using file_io::fail;
using file_io::openRegularFile;
using file_io::writeAll;

std::string readRegularFile(const std::string& path, std::size_t maxBytes) {
    const int fd = openRegularFile(path, O_RDONLY, path, "read");
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const std::string reason = file_io::errnoReason();
            ::close(fd);
            fail("read", path, reason);
        }
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            fail("read", path, "the file is too large");
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::string readWholeFile(const std::string& name) {
    return readRegularFile(resolveFileName(name), kLargestFileBytes);
}

namespace {

/// Writes `bytes` to an open file and closes it; throws the FileError of
/// the first failure (a full disk is told at the write or at the close).
void writeAndClose(int fd, const std::string& bytes, const std::string& name) {
    if (!writeAll(fd, bytes)) {
        const std::string reason = file_io::errnoReason();
        ::close(fd);
        fail("write", name, reason);
    }
    if (::close(fd) != 0) {
        fail("write", name, file_io::errnoReason());
    }
}

} // namespace

void writeWholeFile(const std::string& name, const std::string& bytes) {
    writeAndClose(
        openRegularFile(resolveFileName(name), O_WRONLY | O_CREAT | O_TRUNC, name, "write"), bytes,
        name);
}

void appendToFile(const std::string& name, const std::string& bytes) {
    writeAndClose(
        openRegularFile(resolveFileName(name), O_WRONLY | O_CREAT | O_APPEND, name, "write"), bytes,
        name);
}

void writeNewFile(const std::string& name, const std::string& bytes) {
    const std::string path = resolveFileName(name);
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) {
            fail("write", name, "it is a directory");
        }
        // The old entry itself goes: a link, never the file it names.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            const bool refused = file_io::writeRefused();
            fail("write", name, file_io::errnoReason(), refused);
        }
    }
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        const bool refused = file_io::writeRefused();
        fail("write", name, file_io::errnoReason(), refused);
    }
    try {
        writeAndClose(fd, bytes, name);
    } catch (const FileError&) {
        ::unlink(path.c_str()); // no half-written save is left
        throw;
    }
}

} // namespace vesk::platform
