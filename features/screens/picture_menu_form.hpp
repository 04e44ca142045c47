// features' VGA form: the picture menu screen with its "INFORMATION MENU",
// and the loop that acts on the chosen entry.
#pragma once

#include "common/picture_menu.hpp"

namespace vesk::features {

struct FeaturesState;

/// The picture menu of features: the strips "veskvga1.qim" to
/// "Veskvga3.qim" on the eleven greys, the title "INFORMATION MENU", the
/// entries "P" "henomena" (row 4, code 26) and "F1" " - Help" (row 18,
/// code 27), the F2 and Esc hints, all from column 62.
common::PictureMenu featuresPictureMenu();

/// The VGA form: the picture menu screen, then the selection loop until
/// the user leaves. Phenomena runs the phenomena menu and then draws the
/// whole picture menu screen again from the picture files; help saves the
/// screen, shows records 71-80 and puts the screen back.
void runPictureMenuForm(FeaturesState& state);

} // namespace vesk::features
