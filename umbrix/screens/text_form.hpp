// What the text form of umbrix draws behind its screens: the credits screen
// with the F2 line, and the white double-line window of the search screen
// and the list.
#pragma once

#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::umbrix {

/// The credits screen with the version label `versionNumber`, "F2 = Main
/// menu" at row 25, column 4 in black on light magenta, and the background
/// back to black.
void drawTextFormCredits(platform::Machine& machine, const std::string& versionNumber);

/// A window of border style 2 in white on black, filled with blanks, with a
/// shadow on black and `title` centred in its top border (none when empty).
void drawWhiteWindow(platform::Machine& machine, int top, int left, int bottom, int right,
                     const std::string& title);

} // namespace vesk::umbrix
