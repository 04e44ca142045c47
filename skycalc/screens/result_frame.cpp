// The result screen every tool of skycalc shares; see result_frame.hpp.
#include "skycalc/screens/result_frame.hpp"

#include "common/number_templates.hpp"
#include "common/page_viewer.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "skycalc/screens/skycalc_state.hpp"

namespace vesk::skycalc {

using platform::Colour;

void writeKeyLine(SkycalcState& state, const std::vector<std::string>& pieces) {
    platform::Machine& m = state.frame.machine;
    m.locate(25, 4);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Colour goes by position, so the list must begin with a key: in "F2", " = Main menu   <",
        // "P", ">rint" the pieces 0 and 2 are white.
        m.setColour(i % 2 == 0 ? Colour::white : Colour::black, Colour::lightMagenta);
        m.print(pieces[i]);
    }
    m.setBackground(Colour::black);
}

// The order matters: the credits screen is the background, so it is drawn before the key line and
// the window that lie over it.
void showResultFrame(SkycalcState& state, int top, int left, int bottom, int right,
                     const std::string& title, bool trailingBlank) {
    platform::Machine& m = state.frame.machine;
    m.enableTrap(platform::TrapKey::F1, false);
    common::showCreditsScreen(m, state.frame.versionNumber());
    writeKeyLine(state, {"F2", " = Main menu   <", "P", trailingBlank ? ">rint " : ">rint"});

    // Designated initializers must keep the order in which TextWindowSpec declares its members.
    const common::TextWindowSpec window{
        .top = top,
        .left = left,
        .bottom = bottom,
        .right = right,
        .style = 2,
        .borderFg = Colour::yellow,
        .borderBg = Colour::black,
        .fillFg = Colour::lightCyan,
        .fillBg = Colour::black,
        .fillChar = ' ',
        .shadow = 1,
        .title = title,
    };
    common::drawTextWindow(m, window);
}

void writeLabel(SkycalcState& state, int row, int column, const std::string& text) {
    platform::Machine& m = state.frame.machine;
    m.setColour(Colour::lightCyan, Colour::black);
    m.locate(row, column);
    m.print(text);
}

void writeValue(SkycalcState& state, const std::string& text) {
    platform::Machine& m = state.frame.machine;
    m.setColour(Colour::lightRed, Colour::black);
    m.print(text);
}

// Month comes before day and both are doubles, so swapped arguments would compile unnoticed. The
// blanks around the slashes come from the number form, whose leading place holds the minus of a
// negative year.
std::string plainDateText(double month, double day, int year) {
    return common::formatNumberPlain(month) + "/" + common::formatNumberPlain(day) + "/" +
           common::formatNumberPlain(year) + "   ";
}

void runResultKeys(SkycalcState& state, const std::function<void()>& printReport) {
    platform::Machine& m = state.frame.machine;
    // A key typed ahead on the input screen would otherwise end the result screen before it could
    // be read.
    m.flushKeys();
    for (;;) {
        const std::string key = platform::upperKey(m.waitKey());
        if (key != "P") {
            return;
        }
        // Each "P" prints another full copy. Keys are not discarded again afterwards, so one
        // pressed during printing is handled next.
        printReport();
    }
}

void printLine(SkycalcState& state, const std::string& text) {
    state.frame.machine.printerWrite(text + "\r\n");
}

// The key loop adds no footer itself, so a report calls this as its last step.
void printReportFooter(SkycalcState& state) {
    common::printFooter(state.frame.machine, state.frame.versionNumber());
}

} // namespace vesk::skycalc
