// Fuzz target: the window settings file of any bytes. What it gives is a
// positive size, and is written and read back the same.
#include "platform/sdl/window_settings.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<WindowPlacement> read =
        parseWindowSettings(std::string(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    if (read->width <= 0 || read->height <= 0) {
        std::abort();
    }
    const std::optional<WindowPlacement> back = parseWindowSettings(formatWindowSettings(*read));
    if (!back || back->x != read->x || back->y != read->y || back->width != read->width ||
        back->height != read->height || back->fullscreen != read->fullscreen) {
        std::abort();
    }
    return 0;
}
