// menu: the suite's main menu; see menu.hpp.
#include "outside/menu.hpp"

#include "common/launch_token.hpp"
#include "common/page_viewer.hpp"
#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"

#include <vector>

namespace vesk::outside {

using platform::Colour;

namespace {

using common::ProgramFrame;
using platform::Machine;

constexpr int kWindowTop = 4;
constexpr int kWindowLeft = 11;
constexpr int kWindowRight = 73; // room for "(not installed)" after the longest entry
constexpr int kFirstEntryRow = 6;
constexpr int kEntryColumn = 14;
constexpr int kEntryWidth = kWindowRight - kEntryColumn; // up to the right border
constexpr int kMessageRow = 23;

/// The menu's own small file in the run directory: the letter of the entry
/// last chosen, so that the bar stands on it when the menu comes back
/// after a program (or in the next session). The shared block cannot tell:
/// a program returns to the menu with an empty one.
constexpr char kLastChoiceFile[] = "MENU.LST";

constexpr char kNotInstalled[] = " (not installed)";

int entryRow(std::size_t index) {
    return kFirstEntryRow + static_cast<int>(index);
}

/// The menu's own state.
struct MenuState {
    std::size_t highlighted = 0;
    std::vector<bool> installed; ///< per entry: its program can be started
    bool messageShown = false;   ///< a message stands on the message row
    int previousButtons = 0;
    int previousX = -1, previousY = -1; ///< last pointer position seen
};

/// The entry of the letter in the last-choice file, or the first entry.
std::size_t lastChosenEntry(Machine& m) {
    try {
        const std::string text = m.readFile(kLastChoiceFile);
        for (std::size_t i = 0; i < kMenuEntries.size() && !text.empty(); ++i) {
            if (kMenuEntries[i].letter == text[0] && kMenuEntries[i].program[0] != '\0') {
                return i;
            }
        }
    } catch (const platform::FileError&) {
        // no file yet, or unreadable: the first entry
    }
    return 0;
}

/// Keeps the chosen entry's letter; a disk that refuses it only costs the
/// bar its place next time.
void rememberChoice(Machine& m, const MenuEntry& entry) {
    try {
        m.rewriteFile(kLastChoiceFile, std::string(1, entry.letter) + "\r\n");
    } catch (const platform::FileError&) {
    }
}

/// Draws an entry: key letter in light red, text in light cyan, on blue; the
/// highlighted entry all in white on a magenta bar. An entry whose program
/// is not installed is dimmed (dark grey; light grey on the bar) and says so.
void drawEntry(Machine& m, const MenuState& state, std::size_t index, bool highlighted) {
    const MenuEntry& e = kMenuEntries[index];
    const bool installed = state.installed.empty() || state.installed[index];
    const Colour dimmed = highlighted ? Colour::lightGrey : Colour::darkGrey;
    m.locate(entryRow(index), kEntryColumn);
    m.setColour(Colour::white, highlighted ? Colour::magenta : Colour::blue);
    m.print(" ");
    m.setForeground(!installed ? dimmed : highlighted ? Colour::white : Colour::lightRed);
    m.print(std::string(1, e.letter));
    m.setForeground(!installed ? dimmed : highlighted ? Colour::white : Colour::lightCyan);
    std::string text = std::string("  ") + e.text + (installed ? "" : kNotInstalled);
    text.resize(kEntryWidth - 2, ' ');
    m.print(text);
}

void showMessage(Machine& m, MenuState& state, const std::string& message) {
    state.messageShown = true;
    m.setColour(Colour::yellow, Colour::red);
    m.locate(kMessageRow, 1);
    std::string line(80, ' ');
    line.replace(static_cast<std::size_t>(common::centreColumn(message) - 1), message.size(),
                 message);
    m.print(line.substr(0, 80));
}

void clearMessage(Machine& m, MenuState& state) {
    state.messageShown = false;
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
        drawEntry(m, state, i, i == state.highlighted);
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

/// Moves the bar; a message about the entry it leaves goes with it.
void moveHighlight(Machine& m, MenuState& state, std::size_t to) {
    if (to == state.highlighted) {
        return;
    }
    if (state.messageShown) {
        clearMessage(m, state);
    }
    drawEntry(m, state, state.highlighted, false);
    state.highlighted = to;
    drawEntry(m, state, state.highlighted, true);
}

/// Starts the entry's program; comes back only when it is not installed.
void startEntry(ProgramFrame& frame, MenuState& state, const MenuEntry& entry) {
    Machine& m = frame.machine;
    if (entry.program[0] == '\0') {
        throw platform::ProgramExit{0};
    }
    common::hideMousePointer(m, frame.mouse);
    if (m.programExists(entry.program)) {
        rememberChoice(m, entry);
    }
    if (!m.startProgram(entry.program, common::kLaunchToken, entry.choice)) {
        showMessage(m, state, std::string("The program ") + entry.program + " is not installed.");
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
    options.helpViewer.layout = kMenuHelp.layout;
    ProgramFrame frame{machine, options};
    // A write of the last choice cut short leaves its temporary file behind.
    platform::removeStaleRewrites(kLastChoiceFile);
    try {
        frame.site = common::readSiteFile(machine, {});
    } catch (const common::SiteFileError&) {
        frame.site.versionText = common::kVersionText; // no mouse; VESK repairs the file
    }
    frame.mouse.enabled = frame.site.mouseEnabled != 0;
    common::locateMouseDriver(frame.mouse);
    MenuState state;
    for (const MenuEntry& e : kMenuEntries) {
        state.installed.push_back(e.program[0] == '\0' || machine.programExists(e.program));
    }
    state.highlighted = lastChosenEntry(machine);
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
                common::viewRecords(frame, kMenuHelpRange.endRecord, kMenuHelpRange.firstRecord,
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
        if (state.messageShown) {
            clearMessage(machine, state);
        }
        if (c == '\r') {
            startEntry(frame, state, kMenuEntries[state.highlighted]);
            continue;
        }
        for (std::size_t i = 0; i < kMenuEntries.size(); ++i) {
            if (kMenuEntries[i].letter == c) {
                moveHighlight(machine, state, i);
                startEntry(frame, state, kMenuEntries[i]);
            }
        }
    }
}

} // namespace vesk::outside
