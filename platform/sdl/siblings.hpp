// The programs next to the running one: finding, replacing by, and running
// them. Every executable of the suite lies in one folder; a program is found
// there by name, never through PATH or a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vesk::platform {

/// Full path of the executable `name` in the folder of the running
/// executable (/proc/self/exe), the name matched without regard to letter
/// case (an exact match first). Empty when there is none, or when `name`
/// is not a plain file name.
std::string siblingPath(const std::string& name);

/// The same search in `folder`.
std::string executableInFolder(const std::string& folder, const std::string& name);

/// Replaces the running process by `path` with `arguments` (after the
/// program name). Returns only when that failed, with the reason.
std::string replaceProcess(const std::string& path, const std::vector<std::string>& arguments);

/// Starts `path` with `arguments` as a child process, its standard error
/// going to `errorFd` when that is not -1. Returns its process id, or -1
/// with `error` set.
pid_t startChild(const std::string& path, const std::vector<std::string>& arguments,
                 std::string& error, int errorFd = -1);

/// How a child ended: its exit status (exitStatusOf) and the last line it
/// wrote to standard error.
struct ChildEnd {
    int exitStatus = -1;
    std::string lastErrorLine;
};

/// Waits for `child` to end while reading what it writes to the pipe
/// `errorPipe` (its standard error), which is passed on to this program's
/// standard error; closes the pipe. A process the child left running with
/// the pipe still open does not hold the wait up.
ChildEnd waitForChild(pid_t child, int errorPipe);

/// The last non-empty line of `text` (line ends and trailing blanks cut),
/// at most 200 bytes.
std::string lastLineOf(const std::string& text);

/// The exit status of a child from waitpid's status word: its exit code,
/// or 128 + the signal that ended it.
int exitStatusOf(int waitStatus);

} // namespace vesk::platform
