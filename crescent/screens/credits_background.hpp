// The background of crescent's text form: the credits screen with the F2
// line on row 25.
#pragma once

namespace vesk::crescent {

struct CrescentState;

/// The credits screen with versionNumber, and "F2 = Main menu" at row 25,
/// column 4 in black on light magenta; the background is black after it.
void showTextFormBackground(CrescentState& state);

} // namespace vesk::crescent
