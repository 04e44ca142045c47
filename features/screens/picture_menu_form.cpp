#include "features/screens/picture_menu_form.hpp"

#include "common/mouse.hpp"
#include "features/screens/features_state.hpp"
#include "features/screens/information_pages.hpp"
#include "features/screens/phenomena_menu.hpp"
#include "platform/colour.hpp"

namespace vesk::features {

namespace {

using platform::Colour;
using platform::indexOf;

/// The help file as the VGA form spells it.
constexpr char kVgaHelpFileName[] = "Vesk.hlp";

} // namespace

common::PictureMenu featuresPictureMenu() {
    common::PictureMenu menu;
    menu.stripFiles = {"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"};
    menu.palette = common::MenuPalette::ElevenGreys;
    const int cyan = indexOf(Colour::cyan);
    const int lightRed = indexOf(Colour::lightRed);
    menu.texts = {
        {2, 62, indexOf(Colour::white), "INFORMATION MENU"},
        {5, 62, cyan, "Phenomena on"},
        {6, 62, cyan, "the lunar surface"},
        {21, 62, lightRed, "F2"},
        {21, 64, cyan, " - Main menu"},
        {24, 62, cyan, "<"},
        {24, 63, lightRed, "ESC"},
        {24, 66, cyan, ">"},
        {25, 62, cyan, "Previous menu"},
    };
    menu.entries = {
        {common::menuCode::mainEntry, 4, 62, "P", "henomena"},
        {common::menuCode::help, 18, 62, "F1", " - Help"},
    };
    return menu;
}

void runPictureMenuForm(FeaturesState& state) {
    common::ProgramFrame& frame = state.frame;
    const common::PictureMenu menu = featuresPictureMenu();
    common::drawPictureMenuScreen(frame, menu, state.pictureMenu);
    for (;;) {
        const int code = common::pickFromPictureMenu(frame, menu, state.pictureMenu);
        if (code == common::menuCode::mainEntry) {
            common::hideMousePointer(frame.machine, frame.mouse);
            runPhenomenaMenu(state);
            common::drawPictureMenuScreen(frame, menu, state.pictureMenu);
        } else if (code == common::menuCode::help) {
            common::hideMousePointer(frame.machine, frame.mouse);
            common::savePictureMenuScreen(frame, state.pictureMenu);
            showFeaturesHelp(state, kVgaHelpFileName);
            common::restorePictureMenuScreen(frame, menu, state.pictureMenu);
        } else if (code == common::menuCode::leave) {
            return;
        }
        // A click over the pictures chooses nothing: the loop starts again.
    }
}

} // namespace vesk::features
