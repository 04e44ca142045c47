// The window backend's printer: bytes appended to a capture file.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <strings.h>

namespace vesk::platform {
namespace {

constexpr const char* printerFileName = "PRINTER.PRN";

/// The name of the printer capture file in the current directory.
std::string printerFilePath() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = entry.path().filename().string();
        if (::strcasecmp(name.c_str(), printerFileName) == 0) {
            return name;
        }
    }
    return printerFileName;
}

} // namespace

void SdlBackend::printerWrite(const std::string& bytes) {
    const std::string path = printerFilePath();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "vesk: the printer file %s cannot be written\n", path.c_str());
    }
}

} // namespace vesk::platform
