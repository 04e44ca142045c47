// The default VGA palette and level conversion.
#include "platform/palette.hpp"

#include <algorithm>

namespace vesk::platform {

Palette defaultPalette() {
    // Bit 0 blue, bit 1 green, bit 2 red at level 42, bit 3 adds 21; brown
    // (6) has its green halved, as the card's default does.
    Palette palette{};
    for (int index = 0; index < 16; ++index) {
        const int base = (index & 8) ? 21 : 0;
        PaletteEntry& entry = palette[index];
        entry.blue = static_cast<std::uint8_t>(base + ((index & 1) ? 42 : 0));
        entry.green = static_cast<std::uint8_t>(base + ((index & 2) ? 42 : 0));
        entry.red = static_cast<std::uint8_t>(base + ((index & 4) ? 42 : 0));
    }
    palette[6].green = 21;
    return palette;
}

std::uint8_t level8FromLevel6(int level6) {
    const int level = std::clamp(level6, 0, 63);
    return static_cast<std::uint8_t>((level * 255 + 31) / 63);
}

std::uint32_t rgbFromEntry(const PaletteEntry& entry) {
    return (std::uint32_t{level8FromLevel6(entry.red)} << 16) |
           (std::uint32_t{level8FromLevel6(entry.green)} << 8) |
           std::uint32_t{level8FromLevel6(entry.blue)};
}

std::array<std::uint32_t, 16> rgbFromPalette(const Palette& palette) {
    std::array<std::uint32_t, 16> rgb{};
    for (std::size_t index = 0; index < palette.size(); ++index) {
        rgb[index] = rgbFromEntry(palette[index]);
    }
    return rgb;
}

} // namespace vesk::platform
