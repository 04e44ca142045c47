// crescent's picture menu: its strips, palette and menu texts; see
// crescent_menu.hpp.
#include "crescent/screens/crescent_menu.hpp"

#include "common/page_viewer.hpp"
#include "crescent/screens/crescent_help.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "crescent/screens/month_entry.hpp"
#include "platform/colour.hpp"

namespace vesk::crescent {

namespace {

using platform::Colour;
using platform::indexOf;

} // namespace

common::PictureMenu crescentPictureMenu() {
    common::PictureMenu menu;
    menu.stripFiles = {"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"};
    menu.palette = common::MenuPalette::ElevenGreys;
    const int cyan = indexOf(Colour::cyan);
    const int lightRed = indexOf(Colour::lightRed);
    menu.texts = {
        {2, 62, indexOf(Colour::white), "  LUNAR PHASES  "},
        {5, 62, cyan, "To calculate"},
        {6, 62, cyan, "the lunar phases"},
        {7, 62, cyan, "and the minimum"},
        {8, 62, cyan, "and maximum"},
        {9, 62, cyan, "distance"},
        {19, 62, cyan, "Help on line"},
        {21, 62, lightRed, "F2"},
        {22, 62, cyan, "Main menu"},
    };
    // The hint's texts are appended to the fixed ones, so the menu carries them all in one list.
    for (const common::MenuText& text : common::previousMenuHint(25)) {
        menu.texts.push_back(text);
    }
    menu.entries = {
        {common::menuCode::mainEntry, 4, 62, "P", "hases"},
        {common::menuCode::help, 18, 62, "F1", " - Help"},
    };
    return menu;
}

// The two actions are handed to runPictureMenu as callbacks. They capture `state`, `frame` and
// `menu` by reference, so they must not outlive this call.
void runMenuLoop(CrescentState& state) {
    common::ProgramFrame& frame = state.frame;
    const common::PictureMenu menu = crescentPictureMenu();
    const auto phases = [&] {
        // This has to come before the month entry, which draws over the menu and also takes the
        // saved picture from state.menu as the backdrop of its wait notice and result screen.
        common::savePictureMenuScreen(frame, state.menu);
        enterMonthYear(state);
        common::restorePictureMenuScreen(frame, menu, state.menu);
    };
    const auto help = [&] {
        // The end record goes first and the start record second, here 418 and then 411.
        common::viewRecords(frame, kMenuHelp.endRecord, kMenuHelp.firstRecord,
                            common::kHelpFileName);
        // This path makes no savePictureMenuScreen call of its own, so the menu is drawn anew from
        // its description instead of being restored.
        common::redrawPictureMenu(frame, menu);
    };
    common::runPictureMenu(frame, menu, state.menu, phases, help);
}

} // namespace vesk::crescent
