// The VGA palette: sixteen entries of 6-bit red, green and blue levels.
#pragma once

#include <array>
#include <cstdint>

namespace vesk::platform {

/// One palette entry as the card holds it: levels 0-63 per channel.
struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

/// The sixteen entries of the 16-colour forms.
using Palette = std::array<PaletteEntry, 16>;

/// The card's power-on palette: 0 black, 1 blue (0,0,42), 2 green, 3 cyan,
/// 4 red, 5 magenta, 6 brown (42,21,0), 7 light grey (42,42,42), 8 dark grey
/// (21,21,21), 9-15 the bright colours (21 added, 63 where 42 was).
Palette defaultPalette();

/// A 6-bit level (0-63, larger values taken as 63) as an 8-bit level:
/// level * 255 / 63 rounded to nearest (0 -> 0, 21 -> 85, 42 -> 170, 63 -> 255).
std::uint8_t level8FromLevel6(int level6);

/// The entry as 0x00RRGGBB with 8-bit levels.
std::uint32_t rgbFromEntry(const PaletteEntry& entry);

/// Every entry of `palette` as 0x00RRGGBB, index for index.
std::array<std::uint32_t, 16> rgbFromPalette(const Palette& palette);

} // namespace vesk::platform
