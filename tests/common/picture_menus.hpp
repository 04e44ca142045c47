// The picture menus of the programs that open on one, written out as each
// program passes them, for the tests of the common picture menu (umbrix's
// comes from umbrix itself: umbrix::umbrixPictureMenu).
#pragma once

#include "common/picture_menu.hpp"
#include "features/screens/picture_menu_form.hpp"

namespace vesk::testing {

/// The lunar phases program's menu: the shared Moon strips, eleven greys.
inline common::PictureMenu phasesMenu() {
    common::PictureMenu menu;
    menu.stripFiles = {"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"};
    menu.texts = {{2, 62, 15, "  LUNAR PHASES  "},
                  {5, 62, 3, "To calculate"},
                  {6, 62, 3, "the lunar phases"},
                  {7, 62, 3, "and the minimum"},
                  {8, 62, 3, "and maximum"},
                  {9, 62, 3, "distance"},
                  {19, 62, 3, "Help on line"},
                  {21, 62, 12, "F2"},
                  {22, 62, 3, "Main menu"},
                  {25, 62, 3, "<"},
                  {25, 63, 12, "ESC"},
                  {25, 66, 3, ">"},
                  {26, 62, 3, "Previous menu"}};
    menu.entries = {{common::menuCode::mainEntry, 4, 62, "P", "hases"},
                    {common::menuCode::help, 18, 62, "F1", " - Help"}};
    return menu;
}

/// The lunar features program's menu: the same strips and greys.
inline common::PictureMenu featuresMenu() {
    return features::featuresPictureMenu();
}

} // namespace vesk::testing
