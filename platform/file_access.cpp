// Whole-file reads, writes and appends of the suite's files, each through the
// regular-file rule (no FIFO, device, socket or directory is ever opened).
#include "platform/files.hpp"

#include "platform/file_io.hpp"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace vesk::platform {

using file_io::openRegularFile;
using file_io::writeAll;

namespace {

/// The most a file of the suite may hold (its largest, a record file of help
/// pages, holds far less): anything longer is not read whole into memory.
constexpr std::size_t kLargestFileBytes = 64u << 20;

} // namespace

std::string readWholeFile(const std::string& name) {
    const int fd = openRegularFile(resolveFileName(name), O_RDONLY, name);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || content.size() + static_cast<std::size_t>(n) > kLargestFileBytes) {
            ::close(fd);
            throw FileError((n < 0 ? "cannot read file " : "file is too large: ") + name);
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

void writeWholeFile(const std::string& name, const std::string& bytes) {
    const int fd = openRegularFile(resolveFileName(name), O_WRONLY | O_CREAT | O_TRUNC, name);
    bool ok = writeAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        throw FileError("cannot write file " + name);
    }
}

void appendToFile(const std::string& name, const std::string& bytes) {
    const int fd = openRegularFile(resolveFileName(name), O_WRONLY | O_CREAT | O_APPEND, name);
    bool ok = writeAll(fd, bytes);
    ::close(fd);
    if (!ok) {
        throw FileError("cannot write file " + name);
    }
}

} // namespace vesk::platform
