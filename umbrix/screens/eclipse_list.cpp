// umbrix's eclipse list; see eclipse_list.hpp.
#include "umbrix/screens/eclipse_list.hpp"

#include "common/number_templates.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/eclipse_texts.hpp"
#include "umbrix/screens/help_hint.hpp"
#include "umbrix/screens/text_form.hpp"
#include "umbrix/screens/trace.hpp"

#include <cstdlib>
#include <string>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::Machine;
using platform::TrapKey;

/// The row of slot 1's line; slot i is on row kFirstLineRow - 1 + i.
constexpr int kFirstLineRow = 5;
constexpr int kMenuLineRow = 12;

/// A string field of `width` characters in a template.
std::string stringField(int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    field.front() = '\\';
    field.back() = '\\';
    return field;
}

/// The template of a line: type (29), magnitude, visibility (13), then
/// month/day/year, the era (4), hours and minutes.
const std::string& lineTemplate() {
    static const std::string text =
        stringField(29) + "#.###" + stringField(13) + "##/##/#### " + stringField(4) + "##h###.##m";
    return text;
}

/// The year as the list shows it: astronomical years up to 0 counted as BC
/// years (0 is 1 BC, -4712 is 4713 BC).
int shownYear(int year) {
    return year <= 0 ? std::abs(year) + 1 : year;
}

/// The frame of the list: over the credits screen in the text form, on a
/// cleared screen in the VGA form; the title, the column header, the hint
/// lines, and help on F1.
void drawListFrame(UmbrixState& state) {
    Machine& m = state.frame.machine;
    if (state.vgaForm()) {
        m.clearScreen();
        common::drawMenuBox(m, 1, 14, 1, 81, 0, 0);
    } else {
        drawTextFormCredits(m, state.frame.versionNumber());
        drawWhiteWindow(m, 1, 1, 14, 80, "");
    }
    m.locate(2, 31);
    m.setForeground(Colour::red);
    m.print(state.search.body == Body::sun ? "SOLAR ECLIPSES" : "LUNAR ECLIPSES");
    m.setForeground(Colour::yellow);
    m.locate(3, 3);
    m.print(std::string(11, ' ') + "TYPE" + std::string(16, ' ') + "MAGNITUDE  VISIBILITY   DATE" +
            std::string(11, ' ') + "T.D.T.");
    m.locate(11, 26);
    m.setForeground(Colour::red);
    m.print("Choose with \x19 \x18 and press <F10>"); // the down and up arrows
    showHelpHint(m, 13, 23);
    helpOnF1(state.frame, kEclipseListHelp);
}

/// The lines of the filled slots, the highlighted one in light red with
/// "-->" in front of it, the others in light grey.
void drawListLines(UmbrixState& state) {
    Machine& m = state.frame.machine;
    const EclipseSearchState& s = state.search;
    for (int i = 1; i <= s.eclipseCount; ++i) {
        const bool selected = i == s.selectedEclipse;
        const int row = kFirstLineRow - 1 + i;
        m.locate(row, 7);
        m.setForeground(selected ? Colour::lightRed : Colour::lightGrey);
        m.print(listLineText(s.eclipseTable[i - 1], eraMarkOf(s.searchYear)));
        m.locate(row, 3);
        m.setForeground(Colour::lightRed);
        m.print(selected ? "-->" : "   ");
    }
}

/// Writes `text` at the cursor in `colour`.
void writeIn(Machine& m, Colour colour, const std::string& text) {
    m.setForeground(colour);
    m.print(text);
}

/// The menu line under the list: "<ESC> Menu   Date", with "Trace" when the
/// highlighted eclipse can be traced on the map.
void drawMenuLine(UmbrixState& state) {
    Machine& m = state.frame.machine;
    m.locate(kMenuLineRow, 20);
    m.print(std::string(50, ' '));
    const bool trace = traceAvailable(state);
    m.locate(kMenuLineRow, trace ? 27 : 34);
    writeIn(m, Colour::green, "<");
    writeIn(m, Colour::yellow, "ESC");
    writeIn(m, Colour::green, "> Menu   ");
    writeIn(m, Colour::yellow, "D");
    writeIn(m, Colour::green, "ate    ");
    if (trace) {
        writeIn(m, Colour::yellow, "T");
        writeIn(m, Colour::green, "race  ");
    }
}

/// Moves the highlight by the last character of `key`: "2" or "P" (the
/// down arrow's code) one line down, "8" or "H" (the up arrow's) one line
/// up, wrapping round at either end. Other keys leave it.
void moveHighlight(EclipseSearchState& s, const std::string& key) {
    if (key.empty()) {
        return;
    }
    const unsigned char code = static_cast<unsigned char>(key.back());
    if (code == '2' || code == 'P') {
        s.selectedEclipse = static_cast<std::int16_t>(s.selectedEclipse + 1);
    } else if (code == '8' || code == 'H') {
        s.selectedEclipse = static_cast<std::int16_t>(s.selectedEclipse - 1);
    } else {
        return;
    }
    if (s.selectedEclipse > s.eclipseCount) {
        s.selectedEclipse = 1;
    }
    if (s.selectedEclipse < 1) {
        s.selectedEclipse = s.eclipseCount;
    }
}

/// The key wait of the list: moves the highlight and draws the lines and
/// the menu line again after every key, until T (when the map is offered),
/// Esc, D or F10 leads on; returns the screen that follows.
UmbrixScreen readListKeys(UmbrixState& state) {
    Machine& m = state.frame.machine;
    while (true) {
        drawListLines(state);
        drawMenuLine(state);
        const std::string key = m.waitKey();
        const std::string upper = platform::upperKey(key);
        if (upper == "T" && traceAvailable(state)) {
            m.enableTrap(TrapKey::F1, false);
            traceEclipse(state);
            // Back here only when the map could not be shown: the list again.
            drawListFrame(state);
            continue;
        }
        if (key == "\x1b") {
            return UmbrixScreen::startScreen;
        }
        if (upper == "D") {
            return UmbrixScreen::searchScreen;
        }
        moveHighlight(state.search, key);
        if (platform::scanCodeOf(key) == platform::scan::F10) {
            state.formOpening = FormOpening::fromList;
            return UmbrixScreen::circumstancesForm;
        }
    }
}

} // namespace

std::string listLineText(const EclipseRecord& record, const std::string& eraMark) {
    return common::formatWithTemplate(
        lineTemplate(),
        {typeTextOf(record.type), record.magnitude, visibilityTextOf(record.visibleSide) + " ",
         static_cast<double>(record.month), static_cast<double>(record.day),
         static_cast<double>(shownYear(record.year)), eraMark + "  ",
         static_cast<double>(record.hourWhole), record.minutes});
}

UmbrixScreen runEclipseList(UmbrixState& state) {
    drawListFrame(state);
    state.search.selectedEclipse = 1;
    const UmbrixScreen next = readListKeys(state);
    state.frame.machine.enableTrap(TrapKey::F1, false);
    return next;
}

} // namespace vesk::umbrix
