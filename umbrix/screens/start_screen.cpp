#include "umbrix/screens/start_screen.hpp"

#include "common/page_viewer.hpp"
#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"

#include <string>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::Machine;

/// Help records of the start screen: 431 to 440.
constexpr double kStartHelpFirst = 431;
constexpr double kStartHelpEnd = 441;

/// Writes `text` at (row, column) in `colour`.
void writeAt(Machine& m, int row, int column, Colour colour, const std::string& text) {
    m.locate(row, column);
    m.setForeground(colour);
    m.print(text);
}

/// The menu texts of the start screen, in the menu box at the right.
void writeMenuTexts(UmbrixState& state) {
    Machine& m = state.frame.machine;
    writeAt(m, 2, 63, Colour::white, "ECLIPSES MENU");
    writeAt(m, 4, 62, Colour::lightRed, "E");
    m.setForeground(Colour::cyan);
    m.print("clipse");
    writeAt(m, 5, 62, Colour::cyan, "To view the");
    writeAt(m, 6, 62, Colour::cyan, "eclipses of");
    writeAt(m, 7, 62, Colour::cyan, "Sun and Moon");
    writeAt(m, 17, 62, Colour::lightRed, "F1");
    m.setForeground(Colour::cyan);
    m.print(" - Help");
    writeAt(m, 18, 62, Colour::cyan, "Help on line");
    writeAt(m, 21, 62, Colour::lightRed, "F2");
    m.setForeground(Colour::cyan);
    m.print(" - Main menu");
    writeAt(m, 25, 62, Colour::cyan, "<");
    m.setForeground(Colour::lightRed);
    m.print("ESC");
    m.setForeground(Colour::cyan);
    m.print(">");
    writeAt(m, 26, 62, Colour::cyan, "Previous menu");
}

/// Draws the VGA start screen: the menu box with umbrix's texts and the
/// version box, then colour 8 darkened to near black.
void drawVgaStartScreen(UmbrixState& state) {
    Machine& m = state.frame.machine;
    m.setScreenForm(platform::ScreenForm::Vga16);
    m.resetViewport();
    m.resetWorldWindow();
    m.clearScreen();
    common::drawMenuBox(m, 1, 28, 60, 80, 1, 0);
    m.setForeground(Colour::yellow);
    m.locate(28, 60);
    m.print("\xCC"); // ╠
    m.locate(28, 79);
    m.print("\xB9"); // ╣
    m.locate(29, 60);
    m.print("\xBA" + std::string(18, ' ') + "\xBA");
    m.locate(30, 60);
    m.print("\xC8" + std::string(18, '\xCD') + "\xBC");
    writeAt(m, 29, 62, Colour::white, "VESK - " + state.frame.site.versionText);
    writeMenuTexts(state);
    m.setPalette(8, 1, 1, 1);
}

/// The VGA start screen's key loop: "E" opens the search screen, F1 shows
/// the help over the screen, Esc leaves; every other key is ignored.
UmbrixScreen runVgaStartScreen(UmbrixState& state) {
    Machine& m = state.frame.machine;
    drawVgaStartScreen(state);
    state.search.selectedEclipse = 1;
    m.flushKeys();
    while (true) {
        const std::string key = platform::upperKey(m.waitKey());
        if (key == "E") {
            return UmbrixScreen::searchScreen;
        }
        if (platform::scanCodeOf(key) == platform::scan::F1) {
            common::viewRecords(state.frame, kStartHelpEnd, kStartHelpFirst, common::kHelpFileName);
        } else if (key == "\x1b") {
            common::returnToMenu(state.frame);
        }
    }
}

} // namespace

void drawTextFormCredits(UmbrixState& state) {
    Machine& m = state.frame.machine;
    common::showCreditsScreen(m, state.frame.versionNumber());
    m.locate(25, 4);
    m.setColour(Colour::black, Colour::lightMagenta);
    m.print("F2 = Main menu");
    m.setBackground(Colour::black);
}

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
    drawTextFormCredits(state);
    return UmbrixScreen::searchScreen;
}

} // namespace vesk::umbrix
