// The window backend's program starts: the window passing to the next
// program of this process, replacing this process by a sibling, and
// running a command (in this window, or as a sibling while it waits).
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/sdl/host_options.hpp"
#include "platform/sdl/siblings.hpp"

#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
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

void SdlBackend::setCommandRunner(std::function<std::optional<int>(const std::string&)> runner) {
    state_->commandRunner = std::move(runner);
}

void SdlBackend::beginProgram(const std::string& programName) {
    passWindowTo(*state_, programName);
}

int SdlBackend::runCommand(const std::string& name) {
    SdlWindowState& s = *state_;
    const std::string path = siblingPath(name);
    if (path.empty()) {
        return 127;
    }
    if (s.commandRunner) {
        // The command draws in this window; the caller's screen and name
        // come back when it ends, and a close of the window during the
        // command reaches the caller too.
        const Picture callerPicture = s.picture;
        const std::string callerName = s.programName;
        const std::string callerTitle = s.title;
        if (const std::optional<int> status = s.commandRunner(name)) {
            passWindowTo(s, callerName);
            s.title = callerTitle;
            if (!s.noticeEndsAt) {
                SDL_SetWindowTitle(s.window, s.title.c_str());
            }
            s.picture = callerPicture;
            s.quitDelivered = false;
            renderFrame(s);
            return *status;
        }
    }
    std::string error;
    std::fflush(nullptr);
    const pid_t child = startChild(path, commandArguments(placement()), error);
    if (child < 0) {
        std::fprintf(stderr, "vesk: cannot run %s: %s\n", name.c_str(), error.c_str());
        return 127;
    }
    // The command shows its own window; this one waits hidden. A helper
    // thread reaps the child and wakes the event wait, so nothing polls.
    SDL_HideWindow(s.window);
    int waitStatus = 0;
    const Uint32 endedEvent = s.childEndedEvent;
    std::thread reaper([child, endedEvent, &waitStatus] {
        while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
        }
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
    return exitStatusOf(waitStatus);
}

} // namespace vesk::platform
