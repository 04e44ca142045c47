// crescent's result screen; see result_screen.hpp.
#include "crescent/screens/result_screen.hpp"

#include "common/number_templates.hpp"
#include "common/page_viewer.hpp"
#include "common/picture_menu.hpp"
#include "common/text_windows.hpp"
#include "crescent/core/month_calendar.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "crescent/screens/text_form_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::crescent {

namespace {

using platform::Colour;

constexpr char kHeading[] = "TIMES ARE EXPRESSED IN U.T.";
// Screen column of the result lines; the printout indents its distance lines by one space less, so
// that they begin in the same column.
constexpr int kLineColumn = 6;

/// "Minimum distance = Km. " or its maximum twin, the distance and the
/// instant.
std::string extremeLine(const std::string& label, const DistanceExtreme& extreme) {
    return label + common::formatWithTemplate("######", {extreme.distanceKm}) + "  on " +
           instantText(extreme.julianDay);
}

/// The frame of the result screen; gives the row of the first result line.
int drawResultFrame(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    if (state.vga()) {
        // Drawing the saved menu picture first removes the entry box and the wait notice before
        // the result box goes on top.
        common::drawSavedPictureHalves(m, state.menu);
        common::drawMenuBox(m, 2, 13, 2, 78, 1, 0);
        m.setForeground(Colour::cyan);
        m.locate(3, 29);
        m.print(kHeading);
        // Three fixed lines and at most five phases fill rows 5 to 12, inside the box that ends at
        // row 13. The text form starts at row 3 and ends at row 10, inside its window down to row
        // 11.
        return 5;
    }
    showTextFormBackground(state);
    drawFramedWindow(m, 2, 4, 11, 76, Colour::yellow, "TIMES ARE EXPRESSED IN U.T");
    return 3;
}

} // namespace

// Each label is padded to 16 characters so that the instants line up below one another.
std::string phaseName(Phase phase) {
    switch (phase) {
    case Phase::newMoon:
        return "New Moon      = ";
    case Phase::firstQuarter:
        return "First quarter = ";
    case Phase::fullMoon:
        return "Full Moon     = ";
    case Phase::lastQuarter:
        return "Last quarter  = ";
    }
    return {};
}

std::string instantText(double julianDay) {
    // This is the same rounding that phasesOfMonth uses, so a listed phase always shows the month
    // asked for. Julian day 2451545.0 gives month 1, day 1, year 2000, 12h 0m.
    const CalendarInstant at = nearestMinuteInstant(julianDay);
    return common::formatWithTemplate("##/##/####",
                                      {double(at.month), double(at.day), double(at.year)}) +
           "  at  " + common::formatWithTemplate("##h##m", {double(at.hour), at.minute});
}

// The order is fixed: minimum, maximum, an empty separator, then the phases from index 3.
// printResults relies on these positions, so a line added here must be matched there.
std::vector<std::string> resultLines(const CrescentState& state) {
    std::vector<std::string> lines = {
        extremeLine("Minimum distance = Km. ", state.extremes.minimum),
        extremeLine("Maximum distance = Km. ", state.extremes.maximum), ""};
    for (const PhaseEntry& entry : phasesOfMonth(state.phases, state.month)) {
        lines.push_back(phaseName(entry.phase()) + instantText(entry.julianDay));
    }
    return lines;
}

void showResultScreen(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    state.resultRow = drawResultFrame(state);
    m.setColour(Colour::lightRed, Colour::black);
    for (const std::string& line : resultLines(state)) {
        // An empty line prints nothing but still moves resultRow on, which leaves the blank row
        // between distances and phases.
        if (!line.empty()) {
            m.locate(state.resultRow, kLineColumn);
            m.print(line);
        }
        ++state.resultRow;
    }
    for (;;) {
        // P in either case prints and then waits again, so several copies can be made; any other
        // key leaves the screen.
        const std::string key = platform::upperKey(m.waitKey());
        if (key != "P") {
            break;
        }
        printResults(state);
    }
    m.enableTrap(platform::TrapKey::F1, false);
}

// Builds the lines again from the state instead of reading the screen, so the month, extremes and
// phases must still be those shown.
void printResults(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    const std::vector<std::string> lines = resultLines(state);
    const auto printLine = [&m](const std::string& text) { m.printerWrite(text + "\r\n"); };
    printLine(std::string(22, ' ') + kHeading);
    printLine("");
    printLine(std::string(kLineColumn - 1, ' ') + lines[0]);
    printLine(std::string(kLineColumn - 1, ' ') + lines[1]);
    printLine("");
    // Index 2 is the separator, already written as the empty line above. The phases go out without
    // the indent of the distances, and with no phases the loop writes nothing.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        printLine(lines[i]);
    }
    common::printFooter(m, state.frame.versionNumber());
}

} // namespace vesk::crescent
