// The window backend's program starts: the window passing to the next
// program of this process, replacing this process by a sibling, and
// running a command (in this window, or as a sibling while it waits).
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/sdl/host_options.hpp"
#include "platform/sdl/siblings.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace vesk::platform {

bool SdlBackend::programExists(const std::string& name) {
    return !siblingPath(name).empty();
}

void SdlBackend::transferTo(const std::string& name, const SharedBlock& block) {
    const std::string path = siblingPath(name);
    if (path.empty()) {
        throw std::runtime_error("there is no program \"" + name + "\" next to this one");
    }
    SharedBlock handed = block;
    if (handed.window.width <= 0 || handed.window.height <= 0) {
        handed.window = placement();
    }
    const std::vector<std::string> arguments = hostArguments(handed);
    // The next program opens its own window: this one closes first.
    closeWindow(*state_);
    std::fflush(nullptr);
    const std::string reason = replaceProcess(path, arguments);
    throw std::runtime_error("cannot start " + name + ": " + reason);
}

void SdlBackend::setCommandRunner(
    std::function<std::optional<CommandResult>(const std::string&)> runner) {
    state_->commandRunner = std::move(runner);
}

void SdlBackend::beginProgram(const std::string& programName) {
    passWindowTo(*state_, programName);
}

void SdlBackend::reportError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    state_->lastErrorLine = line;
}

CommandResult SdlBackend::runCommand(const std::string& name) {
    SdlWindowState& s = *state_;
    const std::string path = siblingPath(name);
    if (path.empty()) {
        return {127, "there is no program " + name + " next to this one"};
    }
    if (s.commandRunner) {
        // The command draws in this window; the caller's screen and name
        // come back when it ends, and a close of the window during the
        // command reaches the caller too.
        const Picture callerPicture = s.picture;
        const std::string callerName = s.programName;
        const std::string callerTitle = s.title;
        s.lastErrorLine.clear();
        if (std::optional<CommandResult> result = s.commandRunner(name)) {
            passWindowTo(s, callerName);
            s.title = callerTitle;
            if (!s.noticeEndsAt) {
                SDL_SetWindowTitle(s.window, s.title.c_str());
            }
            s.picture = callerPicture;
            s.quitDelivered = false;
            renderFrame(s);
            if (result->exitStatus != 0 && result->lastErrorLine.empty()) {
                result->lastErrorLine = s.lastErrorLine;
            }
            return *result;
        }
    }
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        return {127, "cannot run " + name + ": " + std::strerror(errno)};
    }
    std::string error;
    std::fflush(nullptr);
    const pid_t child = startChild(path, commandArguments(placement()), error, errorPipe[1]);
    ::close(errorPipe[1]);
    if (child < 0) {
        ::close(errorPipe[0]);
        std::fprintf(stderr, "vesk: cannot run %s: %s\n", name.c_str(), error.c_str());
        return {127, "cannot run " + name + ": " + error};
    }
    // The command shows its own window; this one waits hidden. A helper
    // thread reads the command's standard error, reaps it and wakes the
    // event wait, so nothing polls.
    SDL_HideWindow(s.window);
    ChildEnd end;
    const Uint32 endedEvent = s.childEndedEvent;
    std::thread reaper([child, endedEvent, readEnd = errorPipe[0], &end] {
        end = waitForChild(child, readEnd);
        SDL_Event ended{};
        ended.type = endedEvent;
        SDL_PushEvent(&ended);
    });
    for (;;) {
        SDL_Event event;
        if (waitForEvent(s, event, 1000) == 1) {
            if (event.type == endedEvent) {
                break;
            }
            handleEvent(s, event, nullptr); // input meant for the command is dropped
        }
    }
    reaper.join();
    SDL_ShowWindow(s.window);
    SDL_RaiseWindow(s.window);
    renderFrame(s);
    return {end.exitStatus, end.lastErrorLine};
}

} // namespace vesk::platform
