// Finding and starting the sibling programs (see siblings.hpp).
#include "platform/sdl/siblings.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <strings.h>

namespace vesk::platform {
namespace {

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

/// argv for exec: path first, then the arguments, then the null pointer.
/// The strings stay owned by the caller.
std::vector<char*> argumentVector(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

} // namespace

std::string executableInFolder(const std::string& folder, const std::string& name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return {};
    }
    const std::string exact = folder + "/" + name;
    if (isExecutableFile(exact)) {
        return exact;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            matches.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    std::sort(matches.begin(), matches.end());
    for (const std::string& match : matches) {
        const std::string path = folder + "/" + match;
        if (isExecutableFile(path)) {
            return path;
        }
    }
    return {};
}

std::string siblingPath(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    return executableInFolder(self.parent_path().string(), name);
}

std::string replaceProcess(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<char*> argv = argumentVector(path, arguments);
    ::execv(path.c_str(), argv.data());
    return std::strerror(errno);
}

pid_t startChild(const std::string& path, const std::vector<std::string>& arguments,
                 std::string& error, int errorFd) {
    // Everything the child needs is prepared before fork: between fork and
    // exec only async-signal-safe calls are allowed.
    std::vector<char*> argv = argumentVector(path, arguments);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (errorFd >= 0 && ::dup2(errorFd, STDERR_FILENO) < 0) {
            ::_exit(127);
        }
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    if (pid < 0) {
        error = std::strerror(errno);
    }
    return pid;
}

namespace {

/// Standard error kept from a child: only the end, where its reason stands.
constexpr std::size_t kKeptErrorBytes = 4096;

/// What one read of the child's pipe found.
enum class PipeRead { data, nothingNow, ended };

/// Reads what is in `fd` now into `kept`, passing it on to this program's
/// standard error as it comes, so that nothing the child says is lost.
PipeRead readAvailable(int fd, std::string& kept) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return PipeRead::nothingNow;
    }
    if (n <= 0) {
        return PipeRead::ended;
    }
    [[maybe_unused]] const ssize_t passed = ::write(STDERR_FILENO, buffer, static_cast<size_t>(n));
    kept.append(buffer, static_cast<std::size_t>(n));
    if (kept.size() > kKeptErrorBytes) {
        kept.erase(0, kept.size() - kKeptErrorBytes);
    }
    return PipeRead::data;
}

} // namespace

ChildEnd waitForChild(pid_t child, int errorPipe) {
    std::string kept;
    // The child's end is seen through a process descriptor, so that a
    // grandchild holding the pipe open cannot keep the wait going.
    const int processFd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    bool pipeOpen = true;
    for (;;) {
        pollfd watched[2] = {{errorPipe, POLLIN, 0}, {processFd, POLLIN, 0}};
        const nfds_t count = processFd >= 0 ? 2 : 1;
        if (!pipeOpen && processFd < 0) {
            break;
        }
        if (!pipeOpen) {
            watched[0].fd = -1; // poll leaves negative descriptors alone
        }
        if (::poll(watched, count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (pipeOpen && (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            pipeOpen = readAvailable(errorPipe, kept) != PipeRead::ended;
        }
        if (count == 2 && (watched[1].revents & POLLIN) != 0) {
            // Ended: what it wrote before is in the pipe already.
            ::fcntl(errorPipe, F_SETFL, ::fcntl(errorPipe, F_GETFL) | O_NONBLOCK);
            while (pipeOpen && readAvailable(errorPipe, kept) == PipeRead::data) {
            }
            break;
        }
    }
    if (processFd >= 0) {
        ::close(processFd);
    }
    ::close(errorPipe);
    int waitStatus = 0;
    while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    return {exitStatusOf(waitStatus), lastLineOf(kept)};
}

std::string lastLineOf(const std::string& text) {
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t start = text.find_last_of("\r\n", end);
    std::string line = text.substr(start == std::string::npos ? 0 : start + 1,
                                   end + 1 - (start == std::string::npos ? 0 : start + 1));
    return line.substr(0, 200);
}

int exitStatusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) {
        return WEXITSTATUS(waitStatus);
    }
    if (WIFSIGNALED(waitStatus)) {
        return 128 + WTERMSIG(waitStatus);
    }
    return -1;
}

} // namespace vesk::platform
