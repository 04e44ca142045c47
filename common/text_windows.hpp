// The text-window kit: bordered windows with title, fill and shadow, the
// double-line menu box, centring, and the credits screen every program shows.
// Positions are row, column (1-based) of the 80-column text grid; colours 0-15.
#pragma once

#include "platform/colour.hpp"

#include <array>
#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// The suite's own publisher lines on the credits screen (name, address,
/// town, telephone in the design's layout).
inline constexpr std::array<const char*, 4> kPublisherLines = {
    "LA VESK - Moon software for amateur astronomers", "The Vesk project",
    "Free software for Linux", "Help on every screen: F1"};

/// The publisher text that follows the version in printed footers and in the
/// closing line of the configuration program.
inline constexpr char kPublisherText[] = " - The Vesk project";

/// The twelve arguments of drawTextWindow, in call order.
struct TextWindowSpec {
    int top = 1;
    int left = 1;
    int bottom = 3;
    int right = 3;
    int style = 1; ///< border style 1-4
    platform::Colour borderFg = platform::Colour::lightGrey;
    platform::Colour borderBg = platform::Colour::black;
    /// The interior is filled when fillFg or fillBg is not black.
    platform::Colour fillFg = platform::Colour::black;
    platform::Colour fillBg = platform::Colour::black;
    int fillChar = 32; ///< code page 437 code of the fill
    int shadow = 0;    ///< 0 none, 1 shadow on black, 2 shadow on light grey
    std::string title; ///< code page 437; empty for none
};

/// The eight characters of a border style (code page 437 bytes; empty
/// strings before any style was drawn).
struct BorderSet {
    std::string topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal, leftOfTitle,
        rightOfTitle;
};

/// The characters of style 1-4; for any other style, `previous` unchanged.
BorderSet borderSetOf(int style, const BorderSet& previous);

/// Draws `window`. A style outside 1-4 draws with the characters
/// of the previous call, kept in `previous` (which the call updates). On
/// return the colours are the fill colours when a fill was drawn, else the
/// border colours. A title too long for the top border is cut to fit.
void drawTextWindow(platform::Machine& machine, const TextWindowSpec& window, BorderSet& previous);

/// drawTextWindow for callers that only use styles 1-4.
void drawTextWindow(platform::Machine& machine, const TextWindowSpec& window);

/// Draws the double-line menu box in yellow on the current background over
/// columns left to right - 1, with up to two separator lines.
void drawMenuBox(platform::Machine& machine, int top, int bottom, int left, int right,
                 int firstSeparator, int secondSeparator);

/// The column at which `text` starts when centred on an 80-column line:
/// 40 - floor(length / 2).
int centreColumn(const std::string& text);

/// Draws the credits screen with `versionNumber` ("2.03") in its title line.
void showCreditsScreen(platform::Machine& machine, const std::string& versionNumber);

/// The credits screen with "F2 = Main menu" at row 25, column 4 in black on
/// light magenta; the background is then set back to black.
void showCreditsWithMenuKey(platform::Machine& machine, const std::string& versionNumber);

} // namespace vesk::common
