// hostMain: how every program of the suite starts, runs and hands over in
// the window (see platform/host.hpp and README.md in this folder).
#include "platform/host.hpp"

#include "platform/machine.hpp"
#include "platform/sdl/host_options.hpp"
#include "platform/sdl/sdl_backend.hpp"

#include <SDL_messagebox.h>

#include <strings.h>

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

/// The program of `suite` called `name`, matched without letter case as
/// the siblings are; nullptr when the suite does not hold it.
const HostedProgram* hostedProgram(const HostedSuite& suite, const std::string& name) {
    const auto found =
        std::find_if(suite.programs.begin(), suite.programs.end(), [&](const HostedProgram& p) {
            return ::strcasecmp(p.name, name.c_str()) == 0;
        });
    return found == suite.programs.end() ? nullptr : &*found;
}

/// How one program's run in the window ended.
struct RunEnd {
    int status = 0;
    std::optional<ProgramTransfer> transfer; ///< it started another program
};

/// Runs `program` on a Machine of its own in the window. Errors other than
/// the program's ending pass through.
RunEnd runInWindow(SdlBackend& backend, const HostedProgram& program, const SharedBlock& block) {
    RunEnd end;
    Machine machine(backend, block);
    machine.setProgramName(program.name);
    try {
        program.entry(machine);
    } catch (ProgramTransfer& t) {
        end.transfer = std::move(t);
    } catch (const ProgramExit& e) {
        end.status = e.status;
    }
    return end;
}

} // namespace

int hostMain(int argc, char** argv, const char* programName, const HostedSuite& suite) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    SharedBlock block;
    std::string error;
    if (!parseHostOptions(arguments, block, error)) {
        std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
        return 2;
    }
    const HostedProgram* program = hostedProgram(suite, programName);
    if (program == nullptr || program->entry == nullptr) {
        std::fprintf(stderr, "%s: this executable does not hold the program\n", programName);
        return 1;
    }

    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>(programName, block.window);
    } catch (const std::exception& e) {
        reportFailure(programName, e.what());
        return 1;
    }
    if (suite.iconSize > 0) {
        backend->setWindowIcon(suite.iconSize, suite.iconPixels);
    }
    // A command of the suite (umbrix runs ECLIPSE) runs in this window on a
    // Machine of its own, with this window's placement only, as a command
    // started apart would get it.
    // It gives back its exit status; the backend adds the last line the
    // command reported as its error.
    backend->setCommandRunner(
        [&suite, &backend](const std::string& name) -> std::optional<CommandResult> {
            const HostedProgram* command = hostedProgram(suite, name);
            if (command == nullptr) {
                return std::nullopt;
            }
            backend->beginProgram(command->name);
            try {
                const RunEnd end = runInWindow(*backend, *command, {{}, {}, backend->placement()});
                return CommandResult{
                    end.status}; // a command that starts a program has ended all the same
            } catch (const std::exception& e) {
                const std::string line = std::string(command->name) + ": " + e.what();
                backend->reportError(line);
                return CommandResult{1, line};
            }
        });

    // The programs follow each other in this window: a program's
    // startProgram unwinds it (its Machine is gone, its files closed) and
    // the next one starts with the shared block it was handed.
    for (;;) {
        RunEnd end;
        try {
            end = runInWindow(*backend, *program, block);
        } catch (const std::exception& e) {
            const std::string name = program->name;
            backend.reset(); // the message box stands alone
            reportFailure(name, e.what());
            return 1;
        }
        if (!end.transfer) {
            return end.status;
        }
        const HostedProgram* next = hostedProgram(suite, end.transfer->name);
        if (next == nullptr) {
            // Not one of this suite's: the backend replaces this process by it.
            try {
                backend->transferTo(end.transfer->name, end.transfer->block);
            } catch (const std::exception& e) {
                const std::string name = program->name;
                backend.reset();
                reportFailure(name, e.what());
                return 1;
            }
            return 0;
        }
        program = next;
        block = end.transfer->block;
        backend->beginProgram(program->name);
    }
}

int hostMain(int argc, char** argv, const char* programName, ProgramEntry entry) {
    const HostedProgram alone[] = {{programName, entry}};
    return hostMain(argc, argv, programName, HostedSuite{alone, {}, 0});
}

} // namespace vesk::platform
