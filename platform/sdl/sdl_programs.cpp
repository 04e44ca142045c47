// The window backend's program starts: replacing this program by a
// sibling, and running a sibling as a command while the window waits.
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

CommandResult SdlBackend::runCommand(const std::string& name) {
    SdlWindowState& s = *state_;
    const std::string path = siblingPath(name);
    if (path.empty()) {
        return {127, "there is no program " + name + " next to this one"};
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
