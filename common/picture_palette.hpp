// The two palettes of the picture menu screens: the card's standard palette
// with colour 8 nearly black, and the palette of eleven greys. Plain data, so
// the builder of the picture strips paints in exactly the colours the screen
// shows.
#pragma once

#include "platform/palette.hpp"

#include <array>

namespace vesk::common {

/// Which palette a picture menu screen sets.
enum class MenuPalette {
    /// The standard palette with colour 8 set to red 1, green 1, blue 1 after
    /// the menu texts are written.
    ColourEightDark,
    /// Colours 1, 2, 4, 5, 6, 7, 8, 9, 10, 11 and 13 set to greys before the
    /// strips are drawn; 0, 3, 12, 14 and 15 keep their standard values.
    ElevenGreys
};

/// The colours that become greys, in order of brightness.
inline constexpr std::array<int, 11> kGreyColours = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13};
/// Their grey levels (red = green = blue, scale 0-63), colour for colour.
inline constexpr std::array<int, 11> kGreyLevels = {4, 8, 11, 13, 16, 20, 25, 30, 36, 41, 63};
/// The level colour 8 takes in the ColourEightDark palette (each channel, 0-63).
inline constexpr int kDarkEightLevel = 1;

/// The sixteen entries as the screen shows them once the palette change of
/// `choice` is made (for the strips: the colours their indices stand for).
inline platform::Palette menuPaletteOf(MenuPalette choice) {
    platform::Palette palette = platform::defaultPalette();
    if (choice == MenuPalette::ColourEightDark) {
        palette[8] = {kDarkEightLevel, kDarkEightLevel, kDarkEightLevel};
        return palette;
    }
    for (std::size_t i = 0; i < kGreyColours.size(); ++i) {
        const auto level = static_cast<std::uint8_t>(kGreyLevels[i]);
        palette[static_cast<std::size_t>(kGreyColours[i])] = {level, level, level};
    }
    return palette;
}

} // namespace vesk::common
