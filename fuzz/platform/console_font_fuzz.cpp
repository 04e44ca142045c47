// Fuzz target: one console font of the chains replaced by any bytes (read
// as they are, or gunzipped when they are gzip data), the others the
// installed fonts. Loading either fails cleanly or resolves every code.
#include "platform/font.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace vesk::platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFontNames[] = {"FullGreek-VGA16", "Uni2-VGA16", "Lat15-VGA16", "Uni2-VGA8",
                                      "FullGreek-VGA8"};

/// A folder holding copies of the installed fonts of the chains.
const fs::path& fontCopies() {
    static const fs::path folder = [] {
        fs::path dir =
            fs::temp_directory_path() / ("vesk_fuzz_fonts_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const char* name : kFontNames) {
            const std::string leaf = std::string(name) + ".psf.gz";
            fs::copy_file(fs::path(consoleFontDirectory) / leaf, dir / leaf,
                          fs::copy_options::overwrite_existing);
        }
        return dir;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const fs::path& dir = fontCopies();
    const std::string leaf = std::string(kFontNames[data[0] % 5]) + ".psf.gz";
    const fs::path fuzzed = dir / leaf;
    std::ofstream(fuzzed, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    try {
        const FontSet set = loadFontSet(dir.string());
        for (int code = 1; code < 256; ++code) {
            if (set.source16[code].empty() || set.source8[code].empty()) {
                std::abort();
            }
        }
    } catch (const FontError&) {
    }
    fs::copy_file(fs::path(consoleFontDirectory) / leaf, fuzzed,
                  fs::copy_options::overwrite_existing);
    return 0;
}
