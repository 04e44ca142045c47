// The window backend's printer: bytes appended to a capture file.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/files.hpp"

#include <cstdio>

namespace vesk::platform {

void SdlBackend::printerWrite(const std::string& bytes) {
    try {
        // An existing capture file in any letter case is appended to.
        appendToFile(kPrinterCaptureFile, bytes);
    } catch (const FileError&) {
        std::fprintf(stderr, "vesk: the printer file %s cannot be written\n",
                     resolveFileName(kPrinterCaptureFile).c_str());
    }
}

} // namespace vesk::platform
