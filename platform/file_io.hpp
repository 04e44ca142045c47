// Helpers the file layer's sources share: letter-case comparison, error
// texts, opening a path as a regular file, and writing every byte.
#pragma once

#include <string>

namespace vesk::platform::file_io {

/// True when both names are the same without regard to letter case.
bool sameWithoutCase(const std::string& a, const std::string& b);

/// The text of the current errno.
std::string errorText();

/// True when errno says that writing is not permitted (rather than failed).
bool writeRefused();

/// Writes all bytes to a file descriptor; false on failure.
bool writeAll(int fd, const std::string& bytes);

/// Opens `path` with `flags` (O_CREAT makes a missing file, mode 0644) as long
/// as it is a regular file, following links: a FIFO, a device, a socket or a
/// directory of the name is no file of the suite. Opening never blocks (a FIFO
/// without a writer would wait forever). Throws FileError naming `name`.
int openRegularFile(const std::string& path, int flags, const std::string& name);

} // namespace vesk::platform::file_io
