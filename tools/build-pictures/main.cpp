// build-pictures OUTPUT_DIR MOON_PICTURE
//
// Paints the six picture strips of the picture menu screens and writes them
// into OUTPUT_DIR: UMBRIXI1.QIM to UMBRIXI3.QIM (the eclipse program) and
// veskvga1.qim, Veskvga2.qim, Veskvga3.qim (the lunar phases and lunar
// features programs). MOON_PICTURE is a photograph of the full Moon, the
// disc filling a square PNG, from which the Moon is drawn.
//
// The files are 8-bit palette-indexed PNGs: each pixel's index is the
// screen colour it is drawn in, and the PNG palette is the program's
// screen palette, so any picture viewer shows the strip as the screen does.
#include "common/picture_palette.hpp"
#include "platform/picture_png.hpp"
#include "tools/build-pictures/strips.hpp"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

using vesk::common::MenuPalette;

/// Reduces `canvas` to the colours of `palette` and writes it to `path`
/// (through a temporary file, so a failed build leaves no half file).
bool writeStrip(const vesk::tools::Canvas& canvas, MenuPalette palette, const std::string& path) {
    const vesk::platform::Palette entries = vesk::common::menuPaletteOf(palette);
    const auto rgb = vesk::platform::rgbFromPalette(entries);
    const std::string part = path + ".part";
    std::string error;
    if (!vesk::platform::writeIndexedPng(part, canvas.dither(entries), rgb, &error)) {
        std::cerr << "build-pictures: " << path << ": " << error << "\n";
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::cerr << "build-pictures: " << path << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-pictures OUTPUT_DIR MOON_PICTURE\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    vesk::tools::MoonMap map;
    std::string error;
    if (!map.load(argv[2], error)) {
        std::cerr << "build-pictures: " << argv[2] << ": " << error << "\n";
        return 1;
    }
    const auto moon = vesk::tools::paintMoonStrips(map);
    const auto eclipses = vesk::tools::paintEclipseStrips(map);
    const char* moonNames[3] = {"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"};
    const char* eclipseNames[3] = {"UMBRIXI1.QIM", "UMBRIXI2.QIM", "UMBRIXI3.QIM"};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        ok = writeStrip(moon[i], MenuPalette::ElevenGreys, (out / moonNames[i]).string()) && ok;
        ok = writeStrip(eclipses[i], MenuPalette::ColourEightDark,
                        (out / eclipseNames[i]).string()) &&
             ok;
    }
    return ok ? 0 : 1;
}
