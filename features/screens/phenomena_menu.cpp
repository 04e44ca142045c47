// features' phenomena menu; see phenomena_menu.hpp.
#include "features/screens/phenomena_menu.hpp"

#include "common/menu_selection.hpp"
#include "common/mouse.hpp"
#include "common/picture_menu.hpp"
#include "common/rounding.hpp"
#include "common/text_windows.hpp"
#include "features/screens/features_state.hpp"
#include "features/screens/information_pages.hpp"
#include "platform/machine.hpp"

#include <string>

namespace vesk::features {

namespace {

using platform::Colour;
using platform::Machine;

/// Writes the entry `entry` in its normal or its highlight colours.
void writePhenomenaEntry(Machine& m, int entry, bool highlighted) {
    const Colour key = highlighted ? Colour::white : Colour::lightRed;
    const Colour rest = highlighted ? Colour::white : Colour::cyan;
    // Any code other than the three entries writes nothing, so callers may pass none without a
    // check.
    if (entry == phenomenaEntry::drawingTheMoon || entry == phenomenaEntry::apparitions) {
        const bool first = entry == phenomenaEntry::drawingTheMoon;
        m.locate(first ? 4 : 5, 3);
        m.setForeground(key);
        m.print(first ? "A" : "B");
        m.setForeground(rest);
        m.print(first ? " - Drawing the Moon" : " - Apparitions and disappearances");
    } else if (entry == phenomenaEntry::back) {
        m.locate(18, 3);
        m.setForeground(Colour::cyan);
        m.print("<");
        m.setForeground(key);
        m.print("ESC");
        m.setForeground(Colour::cyan);
        m.print("> Back to the previous menu");
    }
}

/// The code of a key in the phenomena menu: "A" 1, "B" 2, Esc 3; `entry`
/// unchanged for any other key.
int phenomenaEntryOfKey(const std::string& key, int entry) {
    if (key == "A") {
        return phenomenaEntry::drawingTheMoon;
    }
    if (key == "B") {
        return phenomenaEntry::apparitions;
    }
    if (key == "\x1B") {
        return phenomenaEntry::back;
    }
    // An unknown key hands back the entry it was given, so the current choice survives it.
    return entry;
}

/// Draws the menu box over rows 1-19, the whole menu, and (with the mouse)
/// sets the pointer's limits and shows it.
void drawPhenomenaScreen(FeaturesState& state) {
    common::ProgramFrame& frame = state.frame;
    // The box comes first because the entries are written inside it.
    common::drawMenuBox(frame.machine, 1, 19, 1, 80, 1, 0);
    drawPhenomenaMenu(frame, phenomenaEntry::none, phenomenaEntry::drawAll);
    common::setPictureMenuMouseLimits(frame);
}

} // namespace

void drawPhenomenaMenu(common::ProgramFrame& frame, int previous, int current) {
    Machine& m = frame.machine;
    if (current == phenomenaEntry::drawAll) {
        m.locate(2, 24);
        m.setForeground(Colour::white);
        m.print("MAIN LUNAR PHENOMENA");
        // The loop relies on the entry codes being consecutive from 1 to back.
        for (int entry = 1; entry <= phenomenaEntry::back; ++entry) {
            writePhenomenaEntry(m, entry, false);
        }
        return;
    }
    // While the pointer stays on one entry nothing is rewritten and the pointer is not hidden and
    // shown again.
    if (previous == current) {
        return;
    }
    common::hideMousePointer(m, frame.mouse);
    // Either code may be none: when the pointer leaves an entry for empty space, only the old
    // entry is rewritten, in its normal colours.
    writePhenomenaEntry(m, previous, false);
    writePhenomenaEntry(m, current, true);
    common::showMousePointer(m, frame.mouse);
}

int phenomenaEntryAt(int x, int y) {
    // These rows are 8 pixels high, not the text rows used for writing. Halves go to the even
    // number, so r is 8 for y from 52 (7.5) to 60 (8.5), which lies within text row 4, at 16
    // pixels a row.
    const long r = common::nearestInt32(y / 8.0 + 1);
    if (r == 8 && x >= 16 && x <= 174) {
        return phenomenaEntry::drawingTheMoon;
    }
    if (r == 10 && x >= 16 && x <= 287) {
        return phenomenaEntry::apparitions;
    }
    // Only the letters ESC react: they stand in columns 4 to 6, which are pixels 24 to 47.
    if (r == 36 && x >= 24 && x <= 47) {
        return phenomenaEntry::back;
    }
    return phenomenaEntry::none;
}

void runPhenomenaMenu(FeaturesState& state) {
    common::ProgramFrame& frame = state.frame;
    if (frame.mouse.enabled) {
        common::locateMouseDriver(frame.mouse);
    }
    common::SelectionRules rules;
    // The callback both redraws the highlight and returns the entry now under the pointer, which
    // is none when the pointer is off the entries. It holds frame by reference, which stays valid
    // because the rules are used only within this function.
    rules.followPointer = [&frame](int x, int y, int entry) {
        const int under = phenomenaEntryAt(x, y);
        drawPhenomenaMenu(frame, entry, under);
        return under;
    };
    rules.codeOfKey = phenomenaEntryOfKey;
    rules.rightButtonCode = 0; // the right button does nothing here
    rules.lowestChosenByKey = phenomenaEntry::drawingTheMoon;
    for (;;) {
        // Each round redraws the box and the entries, since an information page has been shown
        // over the screen in between. The redraw highlights nothing, whatever state.phenomena
        // still holds from the round before.
        drawPhenomenaScreen(state);
        const int entry = common::runSelectionLoop(frame, rules, state.phenomena);
        // The pointer shown by drawPhenomenaScreen is hidden both before a page opens and before
        // returning to the caller.
        common::hideMousePointer(frame.machine, frame.mouse);
        if (entry == phenomenaEntry::drawingTheMoon) {
            showInformationPage(state, kDrawingTheMoon);
        } else if (entry == phenomenaEntry::apparitions) {
            showInformationPage(state, kApparitions);
        } else {
            // Every result other than the two pages leaves the menu, not just the code for back.
            return;
        }
    }
}

} // namespace vesk::features
