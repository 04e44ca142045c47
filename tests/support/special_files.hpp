// Files that are no regular files, made by a test in its own scratch
// directory: a FIFO, a socket and (where the test may make one) a device.
#pragma once

#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace vesk::testing {

/// A FIFO at `path` (no writer: a plain open for reading would wait).
inline bool makeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0644) == 0;
}

/// A Unix-domain socket bound at `path`; the socket file stays after the
/// socket is closed.
inline bool makeSocket(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

/// A character device node at `path` (the null-byte source, 1:5), which
/// only a privileged user can make: false elsewhere, and the case is skipped.
inline bool makeDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

} // namespace vesk::testing
