// crescent's picture menu (VGA form): its strips, palette and menu texts,
// and the loop that acts on the chosen entry.
#pragma once

#include "common/picture_menu.hpp"

namespace vesk::crescent {

struct CrescentState;

/// The picture menu of crescent: the strips "veskvga1.qim" to
/// "Veskvga3.qim" on the eleven greys, the title "  LUNAR PHASES  ", the
/// entries "P" "hases" (row 4, code 26) and "F1" " - Help" (row 18, code
/// 27), the F2 and Esc hints, all from column 62.
common::PictureMenu crescentPictureMenu();

/// The VGA form: the picture menu screen, then the selection loop until
/// the user leaves. Phases saves the screen, runs the month entry and puts
/// the screen back; help shows records 411-417 (the 8-line window shows
/// 418 too), then sets the pointer to (600, 200) and redraws the menu.
void runMenuLoop(CrescentState& state);

} // namespace vesk::crescent
