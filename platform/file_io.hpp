// The file rule and the helpers the file layer's sources share: what stands
// under a name (a regular file, or why not), short reasons for failures,
// letter-case comparison and writing every byte.
#pragma once

#include <string>

namespace vesk::platform::file_io {

/// True when both names are the same without regard to letter case.
bool sameWithoutCase(const std::string& a, const std::string& b);

/// The current errno as a few words for a 24-column screen line ("the disk
/// is full", "permission denied").
std::string errnoReason();

/// True when errno says that writing is not permitted (rather than failed).
bool writeRefused();

/// Writes all bytes to a file descriptor; false on failure.
bool writeAll(int fd, const std::string& bytes);

/// What the file rule finds at `path`.
struct Standing {
    bool missing = false; ///< no entry at all (and no link) of that name
    std::string refusal;  ///< why it is no file of the suite; empty when it is one
};

/// Looks at `path` without opening it: a regular file, or a chain of links
/// ending at one, is a file of the suite; a missing entry is `missing`;
/// anything else (a directory, FIFO, socket or device, directly or through
/// links, a dangling link, a loop of links) carries its refusal.
Standing standingOf(const std::string& path);

/// Opens `path` for reading (flags O_RDONLY) or writing (O_WRONLY, with
/// O_APPEND or O_TRUNC) by the file rule. A missing name is created (mode
/// 0644, exclusively: a link is never followed to create a file) when
/// `flags` hold O_CREAT. Opening never blocks, and what was opened is
/// checked again to be a regular file; O_TRUNC empties it only then.
/// Throws FileError ("cannot ACTION file NAME: reason").
int openRegularFile(const std::string& path, int flags, const std::string& name,
                    const char* action);

/// Throws the FileError of a failed `action` on `name` for `reason`.
[[noreturn]] void fail(const char* action, const std::string& name, const std::string& reason,
                       bool refused = false);

} // namespace vesk::platform::file_io
