// hostMain while the window backend is not built: programs can only run
// headless, through vesk-script.
#include "platform/host.hpp"

#include <cstdio>

namespace vesk::platform {

int hostMain(int argc, char** argv, const char* programName, const HostedSuite& suite) {
    (void)argc;
    (void)argv;
    (void)suite;
    std::fprintf(stderr,
                 "%s: the window backend is not built; run it headless with "
                 "vesk-script %s\n",
                 programName, programName);
    return 1;
}

int hostMain(int argc, char** argv, const char* programName, ProgramEntry entry) {
    const HostedProgram alone[] = {{programName, entry}};
    return hostMain(argc, argv, programName, HostedSuite{alone, {}, 0});
}

} // namespace vesk::platform
