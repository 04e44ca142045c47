#include "outside/menu.hpp"

#include "common/launch_token.hpp"
#include "common/page_viewer.hpp"
#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::outside {

using platform::Colour;

namespace {

using common::ProgramFrame;
using platform::Machine;

constexpr int kWindowTop = 4;
constexpr int kWindowLeft = 11;
constexpr int kWindowRight = 70;
constexpr int kFirstEntryRow = 6;
constexpr int kEntryColumn = 14;
constexpr int kEntryWidth = kWindowRight - kEntryColumn; // up to the right border
constexpr int kMessageRow = 23;

int entryRow(std::size_t index) {
    return kFirstEntryRow + static_cast<int>(index);
}

/// The menu's own state.
struct MenuState {
    std::size_t highlighted = 0;
    int previousButtons = 0;
    int previousX = -1, previousY = -1; ///< last pointer position seen
};

/// Draws an entry: key letter in light red, text in light cyan, on blue; the
/// highlighted entry all in white on a magenta bar.
void drawEntry(Machine& m, std::size_t index, bool highlighted) {
    const MenuEntry& e = kMenuEntries[index];
    m.locate(entryRow(index), kEntryColumn);
    m.setColour(Colour::white, highlighted ? Colour::magenta : Colour::blue);
    m.print(" ");
    m.setForeground(highlighted ? Colour::white : Colour::lightRed);
    m.print(std::string(1, e.letter));
    m.setForeground(highlighted ? Colour::white : Colour::lightCyan);
    std::string text = std::string("  ") + e.text;
    text.resize(kEntryWidth - 2, ' ');
    m.print(text);
}

void showMessage(Machine& m, const std::string& message) {
    m.setColour(Colour::yellow, Colour::red);
    m.locate(kMessageRow, 1);
    std::string line(80, ' ');
    line.replace(static_cast<std::size_t>(common::centreColumn(message) - 1), message.size(),
                 message);
    m.print(line.substr(0, 80));
}

void clearMessage(Machine& m) {
    m.setColour(Colour::blue, Colour::cyan);
    m.locate(kMessageRow, 1);
    m.print(std::string(80, '\xB0'));
}

void drawMenuScreen(ProgramFrame& frame, const MenuState& state) {
    Machine& m = frame.machine;
    m.setScreenForm(platform::ScreenForm::Text);
    m.showCursor(false);
    common::showCreditsScreen(m, frame.versionNumber());
    const std::string title = "LA VESK - Version " + frame.versionNumber() + " - Main menu";
    m.setColour(Colour::white, Colour::lightMagenta);
    m.locate(2, common::centreColumn(title));
    m.print(title);
    const common::TextWindowSpec window{
        .top = kWindowTop,
        .left = kWindowLeft,
        .bottom = entryRow(kMenuEntries.size()) + 3, // covers the credits window
        .right = kWindowRight,
        .style = 2,
        .borderFg = Colour::yellow,
        .borderBg = Colour::blue,
        .fillFg = Colour::white,
        .fillBg = Colour::blue,
        .fillChar = 32,
        .shadow = 1,
        .title = "Choose a program",
    };
    common::drawTextWindow(m, window);
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i) {
        drawEntry(m, i, i == state.highlighted);
    }
    const std::string hint = "Letter, or arrows and Enter";
    m.setColour(Colour::lightGrey, Colour::blue);
    m.locate(window.bottom - 1, common::centreColumn(hint));
    m.print(hint);
    // The key line, as the programs write theirs.
    m.setColour(Colour::white, Colour::lightMagenta);
    m.locate(25, 4);
    m.print("F1");
    m.setColour(Colour::black, Colour::lightMagenta);
    m.print(" Help    ");
    m.setColour(Colour::white, Colour::lightMagenta);
    m.print("Esc");
    m.setColour(Colour::black, Colour::lightMagenta);
    m.print(" Leave the suite");
    m.setBackground(Colour::black);
    if (frame.mouse.enabled) {
        common::setMouseLimits(m, frame.mouse, 0, 638, 4, 198);
        common::showMousePointer(m, frame.mouse);
    }
}

void moveHighlight(Machine& m, MenuState& state, std::size_t to) {
    if (to == state.highlighted) {
        return;
    }
    drawEntry(m, state.highlighted, false);
    state.highlighted = to;
    drawEntry(m, state.highlighted, true);
}

/// Starts the entry's program; comes back only when it is not installed.
void startEntry(ProgramFrame& frame, const MenuEntry& entry) {
    Machine& m = frame.machine;
    if (entry.program[0] == '\0') {
        throw platform::ProgramExit{0};
    }
    common::hideMousePointer(m, frame.mouse);
    if (!m.startProgram(entry.program, common::kLaunchToken, entry.choice)) {
        showMessage(m, std::string("The program ") + entry.program + " is not installed.");
        m.beep();
        common::showMousePointer(m, frame.mouse);
    }
}

/// The entry under the mouse pointer (text form: 8x8 driver cells), or -1.
int entryAtPointer(int x, int y) {
    const int row = y / 8 + 1;
    const int column = x / 8 + 1;
    if (column < kEntryColumn || column >= kWindowRight) {
        return -1;
    }
    const int index = row - kFirstEntryRow;
    return index >= 0 && index < static_cast<int>(kMenuEntries.size()) ? index : -1;
}

/// Waits for a key; with the mouse in use, also follows the pointer and
/// returns "\r" for a left click on an entry (which it highlights).
std::string nextKey(ProgramFrame& frame, MenuState& state) {
    Machine& m = frame.machine;
    if (!frame.mouse.enabled) {
        return m.waitKey();
    }
    bool idle = false; // the last look found nothing changed
    while (true) {
        // Once nothing changes, the poll sleeps until something does.
        const std::string key = idle ? m.waitInput() : m.inkey();
        if (!key.empty()) {
            return key;
        }
        int buttons = 0, x = 0, y = 0;
        common::readMouse(m, frame.mouse, buttons, x, y);
        // The pointer takes the highlight when it moves onto an entry or
        // clicks one; standing still it leaves the keys alone.
        const int index = entryAtPointer(x, y);
        const bool pressed = (buttons & 1) != 0 && (state.previousButtons & 1) == 0;
        const bool moved = x != state.previousX || y != state.previousY;
        state.previousButtons = buttons;
        state.previousX = x;
        state.previousY = y;
        if (index >= 0 && (moved || pressed)) {
            common::hideMousePointer(m, frame.mouse);
            moveHighlight(m, state, static_cast<std::size_t>(index));
            common::showMousePointer(m, frame.mouse);
            if (pressed) {
                return "\r";
            }
        }
        idle = !moved && !pressed;
    }
}

} // namespace

void menuMain(Machine& machine) {
    machine.setProgramName("menu");
    common::ProgramOptions options;
    options.name = "menu";
    ProgramFrame frame{machine, options};
    try {
        frame.site = common::readSiteFile({});
    } catch (const common::SiteFileError&) {
        frame.site.versionText = common::kVersionText; // no mouse; VESK repairs the file
    }
    frame.mouse.enabled = frame.site.mouseEnabled != 0;
    common::locateMouseDriver(frame.mouse);
    MenuState state;
    drawMenuScreen(frame, state);
    // Where the pointer stands at the start does not choose anything.
    common::readMouse(machine, frame.mouse, state.previousButtons, state.previousX,
                      state.previousY);
    while (true) {
        const std::string key = nextKey(frame, state);
        if (const int scanCode = platform::scanCodeOf(key); scanCode != 0) {
            const std::size_t count = kMenuEntries.size();
            if (scanCode == platform::scan::Up) {
                moveHighlight(machine, state, (state.highlighted + count - 1) % count);
            } else if (scanCode == platform::scan::Down) {
                moveHighlight(machine, state, (state.highlighted + 1) % count);
            } else if (scanCode == platform::scan::Home) {
                moveHighlight(machine, state, 0);
            } else if (scanCode == platform::scan::End) {
                moveHighlight(machine, state, count - 1);
            } else if (scanCode == platform::scan::F1) {
                common::hideMousePointer(machine, frame.mouse);
                common::viewRecords(frame, kMenuHelpEndRecord, kMenuHelpFirstRecord,
                                    common::kHelpFileName);
                common::showMousePointer(machine, frame.mouse);
            }
            continue;
        }
        if (key.empty()) {
            continue;
        }
        char c = key[0];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
        if (c == 27) {
            throw platform::ProgramExit{0};
        }
        clearMessage(machine);
        if (c == '\r') {
            startEntry(frame, kMenuEntries[state.highlighted]);
            continue;
        }
        for (std::size_t i = 0; i < kMenuEntries.size(); ++i) {
            if (kMenuEntries[i].letter == c) {
                moveHighlight(machine, state, i);
                startEntry(frame, kMenuEntries[i]);
            }
        }
    }
}

} // namespace vesk::outside
