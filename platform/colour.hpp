// The sixteen colours of the PC's text attributes and of the 16-colour
// graphics mode, by name; the stored number is the colour's index.
#pragma once

namespace vesk::platform {

/// A text or drawing colour 0-15.
enum class Colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    lightGrey = 7,
    darkGrey = 8,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightRed = 12,
    lightMagenta = 13,
    yellow = 14,
    white = 15,
};

/// The colour's index 0-15, as the attribute byte and the palette hold it.
constexpr int indexOf(Colour c) {
    return static_cast<int>(c);
}

} // namespace vesk::platform
