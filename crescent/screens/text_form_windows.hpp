// The text form's frame of crescent: the credits screen with the F2 line
// as the background, and the framed windows of its screens.
#pragma once

#include "platform/colour.hpp"

#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::crescent {

struct CrescentState;

/// The credits screen with versionNumber, and "F2 = Main menu" at row 25,
/// column 4 in black on light magenta; the background is black after it.
void showTextFormBackground(CrescentState& state);

/// A window of the text form: double border in `colour` on black, the
/// interior blank in `colour` on black, a shadow on black, and `title`
/// (none when empty). The colours are `colour` on black after it.
void drawFramedWindow(platform::Machine& machine, int top, int left, int bottom, int right,
                      platform::Colour colour, const std::string& title);

} // namespace vesk::crescent
