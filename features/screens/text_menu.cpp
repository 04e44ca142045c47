// features' text form and its text menu; see text_menu.hpp.
#include "features/screens/text_menu.hpp"

#include "common/mouse.hpp"
#include "common/picture_menu.hpp"
#include "common/rounding.hpp"
#include "common/text_windows.hpp"
#include "features/screens/features_state.hpp"
#include "features/screens/information_pages.hpp"
#include "platform/machine.hpp"

#include <array>
#include <string>

namespace vesk::features {

namespace {

using platform::Colour;
using platform::Machine;

/// The help file as the text form spells it.
constexpr char kTextHelpFileName[] = "Vesk.Hlp";

/// The entries' key parts and rests, rows 4, 5 and 6 from column 2.
struct TextEntryText {
    const char* key;
    const char* rest;
};
constexpr std::array<TextEntryText, 3> kTextEntries = {{
    {" D", "rawing the Moon               "},
    {" A", "ppareances and disappareances "},
    {" H", "elp on line                   "},
}};

/// No entry was chosen: the user leaves the program.
constexpr int kLeave = 0;

/// Reads a key, letters upper-cased. With the mouse in use it waits one
/// poll tick, or until input of any kind when `idle` (nothing changed since
/// the last pass); without the mouse it waits for a key.
std::string readTextMenuKey(common::ProgramFrame& frame, bool idle) {
    Machine& m = frame.machine;
    if (!frame.mouse.enabled) {
        return platform::upperKey(m.waitKey());
    }
    return platform::upperKey(idle ? m.waitInput() : m.inkey());
}

/// The mouse part: follows the pointer over the entries until a key
/// arrives (false: go to the keyboard part, the key pending) or a button
/// decides (true, with `chosen` the entry, or kLeave for the right button).
bool followMouse(FeaturesState& state, int& chosen) {
    common::ProgramFrame& frame = state.frame;
    Machine& m = frame.machine;
    common::SelectionReadings& r = state.textMenu;
    bool read = false; // a reading was taken in this part
    bool idle = false; // the last pass found the mouse as before
    for (;;) {
        const std::string key = readTextMenuKey(frame, idle);
        if (!key.empty()) {
            if (!read) {
                // The keyboard part compares with a reading of now.
                common::readMouse(m, frame.mouse, r.buttons, r.x, r.y);
            }
            r.rememberedButtons = r.buttons;
            r.rememberedX = r.x;
            r.rememberedY = r.y;
            state.keyPending = true;
            state.pendingKey = key;
            common::hideMousePointer(m, frame.mouse);
            return false;
        }
        const int buttons = r.buttons, x = r.x, y = r.y;
        common::readMouse(m, frame.mouse, r.buttons, r.x, r.y);
        idle = read && buttons == r.buttons && x == r.x && y == r.y;
        read = true;
        if (r.buttons == 2) {
            common::hideMousePointer(m, frame.mouse);
            chosen = kLeave;
            return true;
        }
        const int under = textEntryAt(r.x, r.y);
        const int previous = state.pageEntryKept ? 0 : r.code;
        if (under != previous) {
            state.pageEntryKept = false;
            r.code = under;
            drawTextMenu(frame, r.code, false);
        }
        if (r.buttons == 1 && !state.pageEntryKept && r.code >= textEntry::drawingTheMoon &&
            r.code <= textEntry::help) {
            common::hideMousePointer(m, frame.mouse);
            chosen = r.code;
            return true;
        }
    }
}

/// The keyboard part: moves the highlight with the arrows and chooses with
/// Enter or a letter (true, with `chosen`), until the mouse moves or a
/// button changes (false: back to the mouse part). Esc and other keys do
/// nothing.
bool followKeys(FeaturesState& state, int& chosen) {
    common::ProgramFrame& frame = state.frame;
    Machine& m = frame.machine;
    common::SelectionReadings& r = state.textMenu;
    int& entry = r.code;
    for (;;) {
        if (frame.mouse.enabled) {
            common::readMouse(m, frame.mouse, r.buttons, r.x, r.y);
            if (r.buttons != r.rememberedButtons || r.x != r.rememberedX || r.y != r.rememberedY) {
                common::showMousePointer(m, frame.mouse);
                return false;
            }
        }
        if (entry < textEntry::drawingTheMoon || entry > textEntry::help) {
            entry = textEntry::drawingTheMoon;
        }
        state.pageEntryKept = false;
        std::string key;
        if (state.keyPending) {
            key = state.pendingKey;
            state.keyPending = false;
        } else {
            key = readTextMenuKey(frame, true);
        }
        const int scanCode = platform::scanCodeOf(key);
        if (scanCode == platform::scan::Up) {
            entry = entry == textEntry::drawingTheMoon ? textEntry::help : entry - 1;
            drawTextMenu(frame, entry, false);
        } else if (scanCode == platform::scan::Down) {
            entry = entry == textEntry::help ? textEntry::drawingTheMoon : entry + 1;
            drawTextMenu(frame, entry, false);
        } else if (key == "\r") {
            chosen = entry;
            return true;
        } else if (key == "D" || key == "A" || key == "H") {
            entry = key == "D"   ? textEntry::drawingTheMoon
                    : key == "A" ? textEntry::apparitions
                                 : textEntry::help;
            chosen = entry;
            return true;
        }
    }
}

/// The selection: the mouse part (with the mouse in use) and the keyboard
/// part in turn until an entry is chosen (1-3) or the right button leaves
/// (kLeave).
int selectTextEntry(FeaturesState& state) {
    int chosen = kLeave;
    for (;;) {
        if (state.frame.mouse.enabled && followMouse(state, chosen)) {
            return chosen;
        }
        if (followKeys(state, chosen)) {
            return chosen;
        }
    }
}

/// Shows the page of `entry`.
void showTextEntry(FeaturesState& state, int entry) {
    if (entry == textEntry::drawingTheMoon) {
        showInformationPage(state, kDrawingTheMoon);
    } else if (entry == textEntry::apparitions) {
        showInformationPage(state, kApparitions);
    } else {
        showFeaturesHelp(state, kTextHelpFileName);
    }
}

/// Waits, through the Machine's polls, until the right button is not held,
/// so that the button that closed a page does not leave the program.
void waitForRightButtonUp(common::ProgramFrame& frame) {
    int buttons = 0, x = 0, y = 0;
    common::readMouse(frame.machine, frame.mouse, buttons, x, y);
    while (buttons == 2) {
        frame.machine.idle();
        common::readMouse(frame.machine, frame.mouse, buttons, x, y);
    }
}

} // namespace

void drawTextMenu(common::ProgramFrame& frame, int entry, bool fullRedraw) {
    Machine& m = frame.machine;
    common::hideMousePointer(m, frame.mouse);
    if (fullRedraw) {
        common::showCreditsWithMenuKey(m, frame.versionNumber());
        m.locate(2, 6);
        m.setColour(Colour::white, Colour::black);
        m.print("P");
        m.setForeground(Colour::lightMagenta);
        m.print("henomena");
        common::drawTextWindow(m, {.top = 3,
                                   .left = 1,
                                   .bottom = 7,
                                   .right = 34,
                                   .style = 2,
                                   .borderFg = Colour::black,
                                   .borderBg = Colour::lightGrey,
                                   .fillFg = Colour::black,
                                   .fillBg = Colour::lightGrey,
                                   .fillChar = 32,
                                   .shadow = 1,
                                   .title = {}});
    }
    for (int i = 0; i < static_cast<int>(kTextEntries.size()); ++i) {
        const bool current = i + 1 == entry;
        m.locate(4 + i, 2);
        m.setColour(Colour::white, current ? Colour::black : Colour::lightGrey);
        m.print(kTextEntries[static_cast<std::size_t>(i)].key);
        m.setColour(current ? Colour::lightGrey : Colour::black,
                    current ? Colour::black : Colour::lightGrey);
        m.print(kTextEntries[static_cast<std::size_t>(i)].rest);
    }
    common::showMousePointer(m, frame.mouse);
}

int textEntryAt(int x, int y) {
    if (x < 8 || x > 256) {
        return 0;
    }
    return common::nearestInt32(y / 8.0 - 2);
}

void runTextForm(FeaturesState& state) {
    common::ProgramFrame& frame = state.frame;
    Machine& m = frame.machine;
    // The start-up has set the 80-column text form; setting it again would
    // reset the pointer's limits.
    if (frame.mouse.enabled) {
        common::setPictureMenuMouseLimits(frame);
    }
    m.locate(1, 1);
    m.showCursor(false);
    m.clearScreen();
    common::showCreditsWithMenuKey(m, frame.versionNumber());
    drawTextMenu(frame, textEntry::drawingTheMoon, true);
    state.textMenu.code = 0;
    for (;;) {
        const int entry = selectTextEntry(state);
        if (entry == kLeave) {
            return;
        }
        showTextEntry(state, entry);
        drawTextMenu(frame, entry, true);
        state.pageEntryKept = true;
        if (frame.mouse.enabled) {
            common::showMousePointer(m, frame.mouse);
            waitForRightButtonUp(frame);
        }
    }
}

} // namespace vesk::features
