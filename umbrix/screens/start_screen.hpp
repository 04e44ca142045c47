// umbrix's start screen: the picture menu in the VGA form, with its keys "E"
// (eclipses), F1 (help) and Esc (leave); the credits screen in the text form,
// which has no start menu and goes straight on to the search screen.
#pragma once

#include "common/picture_menu.hpp"
#include "umbrix/screens/umbrix_state.hpp"

namespace vesk::umbrix {

/// umbrix's picture menu: its strips, colour 8 darkened, the "E" entry and
/// the menu texts in the box at the right (from column 62); the graphics
/// window reset and all three buffers kept.
const common::PictureMenu& umbrixPictureMenu();

/// Shows the start screen and returns the screen that follows it: the
/// search screen ("E" in the VGA form; at once in the text form). Esc on
/// the VGA start screen leaves the program (returnToMenu).
UmbrixScreen showStartScreen(UmbrixState& state);

} // namespace vesk::umbrix
