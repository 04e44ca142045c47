// The texts of the picture menu's box: the fixed texts and the entries in
// their normal and highlight colours, the version box, and the hint for
// going back.
#include "common/picture_menu.hpp"

#include "common/mouse.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

using platform::Colour;
using platform::Machine;

namespace {

/// Writes one entry in its normal or its highlight colours.
void writeEntry(Machine& m, const MenuEntry& entry, bool highlighted) {
    // Only the key is positioned; the rest is printed straight after it, so nothing may move the
    // cursor between the two prints.
    m.locate(entry.row, entry.column);
    m.setForeground(highlighted ? Colour::white : Colour::lightRed);
    m.print(entry.key);
    m.setForeground(highlighted ? Colour::white : Colour::cyan);
    m.print(entry.rest);
}

} // namespace

// The columns abut, 62 + 1 = 63 and 63 + 3 = 66, so the first three pieces read as one "<ESC>"; a
// longer piece needs the later columns moved.
std::vector<MenuText> previousMenuHint(int row) {
    const int cyan = platform::indexOf(Colour::cyan);
    return {{row, 62, cyan, "<"},
            {row, 63, platform::indexOf(Colour::lightRed), "ESC"},
            {row, 66, cyan, ">"},
            {row + 1, 62, cyan, "Previous menu"}};
}

void drawVersionBox(ProgramFrame& frame) {
    Machine& m = frame.machine;
    m.setForeground(Colour::yellow);
    m.locate(28, 60);
    m.print("\xCC"); // ╠
    m.locate(28, 79);
    m.print("\xB9"); // ╣
    m.locate(29, 60);
    m.print("\xBA" + std::string(18, ' ') + "\xBA"); // ║ ║
    m.locate(30, 60);
    m.print("\xC8" + std::string(18, '\xCD') + "\xBC"); // ╚ ═ ╝
    // The text starts at column 62 and its prefix takes 7, leaving columns 69 to 78 for at most
    // ten characters of version text before the border at 79.
    m.setForeground(Colour::white);
    m.locate(29, 62);
    m.print("VESK - " + frame.site.versionText);
}

void drawMenuTexts(ProgramFrame& frame, const PictureMenu& menu, int previousCode,
                   int currentCode) {
    Machine& m = frame.machine;
    // A full draw ignores previousCode and leaves every entry in normal colours; a highlight needs
    // a further call with that entry's code.
    if (currentCode == menuCode::drawAll) {
        for (const MenuText& text : menu.texts) {
            m.locate(text.row, text.column);
            m.setForeground(text.colour);
            m.print(text.text);
        }
        for (const MenuEntry& entry : menu.entries) {
            writeEntry(m, entry, false);
        }
        drawVersionBox(frame);
        return;
    }
    if (previousCode == currentCode) {
        return;
    }
    hideMousePointer(m, frame.mouse);
    for (const MenuEntry& entry : menu.entries) {
        // Going from code 2 to 3 repaints just those entries, 2 as normal and 3 highlighted; a
        // code that no entry has simply paints nothing.
        if (entry.code == previousCode || entry.code == currentCode) {
            writeEntry(m, entry, entry.code == currentCode);
        }
    }
    showMousePointer(m, frame.mouse);
}

void callMenuRoutine(ProgramFrame& frame, const PictureMenu& menu, int previousCode,
                     int currentCode) {
    // A menu's own routine replaces the standard drawing entirely, so it also receives drawAll and
    // must see to the texts and version box itself.
    if (menu.menuRoutine) {
        menu.menuRoutine(frame, previousCode, currentCode);
    } else {
        drawMenuTexts(frame, menu, previousCode, currentCode);
    }
}

} // namespace vesk::common
