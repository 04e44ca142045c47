// Fuzz target: a program's command line of any arguments (the bytes split at
// NUL bytes). It is refused with a message, or gives a block that is handed
// on and read back the same.
#include "platform/sdl/host_options.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vesk::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    SharedBlock block;
    std::string error;
    if (!parseHostOptions(arguments, block, error)) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    SharedBlock back;
    if (!parseHostOptions(hostArguments(block), back, error) ||
        back.launchToken != block.launchToken || back.choiceLetter != block.choiceLetter ||
        back.window.x != block.window.x || back.window.y != block.window.y ||
        back.window.width != block.window.width || back.window.height != block.window.height ||
        back.window.fullscreen != block.window.fullscreen) {
        std::abort();
    }
    return 0;
}
