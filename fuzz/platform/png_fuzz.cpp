// Fuzz target: a picture file of any bytes loaded as a block of palette
// indices and as an RGB picture.
#include "platform/palette.hpp"
#include "platform/picture_png.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace vesk::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vesk_fuzz_png_" + std::to_string(::getpid()) + ".png";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::array<std::uint32_t, 3> palette = {0x000000u, 0xFF8000u, 0xFFFFFFu};
    const PixelBlock block = loadPngBlock(path, palette);
    if (block.pixels.size() != static_cast<std::size_t>(block.width) * block.height) {
        std::abort();
    }
    const Picture picture = loadPngPicture(path);
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        std::abort();
    }
    return 0;
}
