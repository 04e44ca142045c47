// umbrix's start screen; see start_screen.hpp.
#include "umbrix/screens/start_screen.hpp"

#include "common/page_viewer.hpp"
#include "common/picture_menu.hpp"
#include "common/startup.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/help_hint.hpp"
#include "umbrix/screens/text_form.hpp"

#include <string>

namespace vesk::umbrix {

using platform::Colour;
using platform::Machine;

// Builds the picture menu and runs the program's first screen in one of two forms, chosen by
// vgaForm(). In the VGA form the menu is drawn from this table, then a key loop runs until "E"
// hands the search screen to the main loop or Esc leaves the program. The text form has no key
// loop here: it draws the credits and names the search screen at once. Both forms first set
// selectedEclipse back to 1, the 1-based number from which 1 is subtracted to index the eclipse
// table.
const common::PictureMenu& umbrixPictureMenu() {
    using common::MenuEntry;
    using common::MenuText;
    namespace code = common::menuCode;
    constexpr int cyan = platform::indexOf(Colour::cyan);
    constexpr int lightRed = platform::indexOf(Colour::lightRed);
    // Built on the first call and kept until exit, so the returned reference stays valid and later
    // calls give the same menu.
    static const common::PictureMenu menu{
        .stripFiles = {std::string("UMBRIXI1.QIM"), std::string("UMBRIXI2.QIM"),
                       std::string("UMBRIXI3.QIM")},
        .palette = common::MenuPalette::ColourEightDark,
        .resetGraphicsWindow = true,
        .releaseThirdBuffer = false,
        .texts =
            {
                MenuText{2, 63, platform::indexOf(Colour::white), "ECLIPSES MENU"},
                MenuText{5, 62, cyan, "To view the"},
                MenuText{6, 62, cyan, "eclipses of"},
                MenuText{7, 62, cyan, "Sun and Moon"},
                MenuText{18, 62, cyan, "Help on line"},
                MenuText{21, 62, lightRed, "F2"},
                MenuText{21, 64, cyan, " - Main menu"},
                MenuText{25, 62, cyan, "<"},
                MenuText{25, 63, lightRed, "ESC"},
                MenuText{25, 66, cyan, ">"},
                MenuText{26, 62, cyan, "Previous menu"},
            },
        .entries =
            {
                MenuEntry{code::mainEntry, 4, 62, "E", "clipse"},
                MenuEntry{code::help, 17, 62, "F1", " - Help"},
            },
        .mainEntryKey = "E",
        .menuRoutine = {},
    };
    return menu;
}

namespace {

/// The VGA start screen's key loop: "E" opens the search screen, F1 shows
/// the help over the screen, Esc leaves; every other key is ignored.
UmbrixScreen runVgaStartScreen(UmbrixState& state) {
    Machine& m = state.frame.machine;
    common::drawPictureMenuScreen(state.frame, umbrixPictureMenu(), state.pictureMenu);
    state.search.selectedEclipse = 1;
    m.enableTrap(platform::TrapKey::F1, false); // F1 is read here as a key of the menu
    // Drops keys typed before the menu was drawn, so that an early "E" cannot skip it.
    m.flushKeys();
    while (true) {
        const std::string key = platform::upperKey(m.waitKey());
        if (key == "E") {
            return UmbrixScreen::searchScreen;
        }
        // The end record is passed before the first one. The loop does not draw the menu again
        // afterwards, so what is then on the screen is whatever viewRecords leaves there.
        if (platform::scanCodeOf(key) == platform::scan::F1) {
            common::viewRecords(state.frame, kStartScreenHelp.endRecord,
                                kStartScreenHelp.firstRecord, common::kHelpFileName);
        } else if (key == "\x1b") {
            // Does not come back, which is why no screen is returned for Esc.
            common::returnToMenu(state.frame);
        }
    }
}

} // namespace

UmbrixScreen showStartScreen(UmbrixState& state) {
    if (state.vgaForm()) {
        return runVgaStartScreen(state);
    }
    Machine& m = state.frame.machine;
    state.search.selectedEclipse = 1;
    m.setScreenForm(platform::ScreenForm::Text);
    m.showCursor(false);
    m.locate(1, 1);
    m.clearScreen();
    drawTextFormCredits(m, state.frame.versionNumber());
    return UmbrixScreen::searchScreen;
}

} // namespace vesk::umbrix
