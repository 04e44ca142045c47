// hostMain: how every program of the suite starts, runs and hands over in
// the window (see platform/host.hpp and README.md in this folder).
#include "platform/host.hpp"

#include "platform/machine.hpp"
#include "platform/sdl/host_options.hpp"
#include "platform/sdl/sdl_backend.hpp"

#include <SDL_messagebox.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesk::platform {
namespace {

/// Tells the user why the program stops: on standard error, and in a
/// message box for a user who started it from the desktop.
void reportFailure(const std::string& programName, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), message.c_str());
    const std::string title = windowTitle(programName);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace

int hostMain(int argc, char** argv, const char* programName, ProgramEntry entry) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    SharedBlock block;
    std::string error;
    if (!parseHostOptions(arguments, block, error)) {
        std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
        return 2;
    }

    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>(programName, block.window);
    } catch (const std::exception& e) {
        reportFailure(programName, e.what());
        return 1;
    }

    int status = 0;
    std::optional<ProgramTransfer> transfer;
    try {
        Machine machine(*backend, block);
        machine.setProgramName(programName);
        try {
            entry(machine);
        } catch (ProgramTransfer& t) {
            transfer = std::move(t);
        } catch (const ProgramExit& e) {
            status = e.status;
        }
    } catch (const std::exception& e) {
        backend.reset(); // the message box stands alone
        reportFailure(programName, e.what());
        return 1;
    }

    if (transfer) {
        // The program has been unwound and its Machine is gone (files
        // closed); the backend now replaces this process by the next one.
        try {
            backend->transferTo(transfer->name, transfer->block);
        } catch (const std::exception& e) {
            backend.reset();
            reportFailure(programName, e.what());
            return 1;
        }
    }
    return status;
}

} // namespace vesk::platform
