// features' VGA form with its picture menu; see picture_menu_form.hpp.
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
    // Each text gives row, column, colour and string. The two-character F2 fills columns 62 and
    // 63, so its description starts at column 64 to join it on row 21 in another colour.
    menu.texts = {
        {2, 62, indexOf(Colour::white), "INFORMATION MENU"},
        {5, 62, cyan, "Phenomena on"},
        {6, 62, cyan, "the lunar surface"},
        {21, 62, lightRed, "F2"},
        {21, 64, cyan, " - Main menu"},
    };
    // The hint goes in after the assignment above, which replaces the whole list and would drop
    // anything added earlier.
    for (const common::MenuText& text : common::previousMenuHint(24)) {
        menu.texts.push_back(text);
    }
    menu.entries = {
        {common::menuCode::mainEntry, 4, 62, "P", "henomena"},
        {common::menuCode::help, 18, 62, "F1", " - Help"},
    };
    return menu;
}

void runPictureMenuForm(FeaturesState& state) {
    common::ProgramFrame& frame = state.frame;
    // Both callbacks below hold this menu and the frame by reference, so they must not be kept
    // beyond this call.
    const common::PictureMenu menu = featuresPictureMenu();
    const auto phenomena = [&] {
        common::hideMousePointer(frame.machine, frame.mouse);
        runPhenomenaMenu(state);
        common::drawPictureMenuScreen(frame, menu, state.pictureMenu);
    };
    const auto help = [&] {
        // The pointer is hidden before the save so that the screen is stored without it; the save
        // must come before the help draws over the screen.
        common::hideMousePointer(frame.machine, frame.mouse);
        common::savePictureMenuScreen(frame, state.pictureMenu);
        showFeaturesHelp(state, kVgaHelpFileName);
        common::restorePictureMenuScreen(frame, menu, state.pictureMenu);
    };
    // Both callbacks take no arguments, so swapping them would still compile: phenomena goes
    // first, help second.
    common::runPictureMenu(frame, menu, state.pictureMenu, phenomena, help);
}

} // namespace vesk::features
