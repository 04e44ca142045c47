// The hand-off of a central solar eclipse to the map program: DATI.DAT, the
// wait box, the command ECLIPSE, then MAPPA in place of umbrix.
#include "umbrix/screens/trace.hpp"

#include "common/text_windows.hpp"
#include "platform/colour.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace vesk::umbrix {

namespace {

using platform::Colour;

/// The screen-save file of the choice line in the text form.
constexpr char choiceLineSave[] = "scr.tmp";

/// The small box of the hand-off (rows 8-10 and more when `extraRows` > 0):
/// a text window in the text form, the menu box in the VGA form.
void drawTraceBox(UmbrixState& state, int extraRows) {
    platform::Machine& m = state.frame.machine;
    if (state.vgaForm()) {
        common::drawMenuBox(m, 8, 10 + extraRows, 26, 54, 0, 0);
        return;
    }
    common::TextWindowSpec box;
    box.top = 8;
    box.left = 27;
    box.bottom = 10 + extraRows;
    box.right = 53;
    box.style = 1;
    box.borderFg = Colour::yellow;
    box.borderBg = Colour::blue;
    box.fillFg = Colour::yellow;
    box.fillBg = Colour::blue;
    box.fillChar = 32;
    box.shadow = 2;
    common::drawTextWindow(m, box);
}

/// Columns of text in a line of the box (after its leading blank).
constexpr std::size_t kBoxTextColumns = 24;
/// Lines the reason of a failed command may take in the box.
constexpr std::size_t kReasonLines = 4;

/// `text` in lines of at most kBoxTextColumns, broken at blanks where it
/// can be (a longer word is cut), at most `most` lines.
std::vector<std::string> boxLines(const std::string& text, std::size_t most) {
    std::vector<std::string> lines;
    std::size_t at = text.find_first_not_of(' ');
    while (at != std::string::npos && lines.size() < most) {
        std::size_t end = std::min(text.size(), at + kBoxTextColumns);
        if (end < text.size() && text[end] != ' ') {
            const std::size_t blank = text.rfind(' ', end);
            if (blank != std::string::npos && blank > at) {
                end = blank;
            }
        }
        lines.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(' ', end);
    }
    return lines;
}

/// Shows `lines` in the box (each after a blank), then that no map can be
/// drawn, and waits for a key.
void showFailure(UmbrixState& state, std::vector<std::string> lines) {
    platform::Machine& m = state.frame.machine;
    lines.push_back("No map can be drawn.");
    lines.push_back("Press a key");
    drawTraceBox(state, static_cast<int>(lines.size()) - 1);
    m.setForeground(Colour::white);
    int row = 9;
    for (const std::string& line : lines) {
        m.locate(row++, 28);
        std::string shown(1, ' ');
        shown.append(line, 0, kBoxTextColumns);
        m.print(shown);
    }
    m.waitKey();
}

/// Says that DATI.DAT cannot be written and why, and waits for a key.
void showWriteFailure(UmbrixState& state, const platform::FileError& error) {
    std::string reason = error.reason;
    if (reason.empty()) {
        reason = error.writeNotPermitted ? "writing is not permitted" : "the disk refused it";
    }
    showFailure(state, {"Cannot write DATI.DAT:", reason});
}

/// Says that ECLIPSE failed, in the last line it wrote to standard error,
/// and waits for a key.
void showCommandFailure(UmbrixState& state, const platform::CommandResult& result) {
    std::vector<std::string> lines{"ECLIPSE failed:"};
    const std::string reason = result.lastErrorLine.empty()
                                   ? "it ended with status " + std::to_string(result.exitStatus)
                                   : result.lastErrorLine;
    for (std::string& line : boxLines(reason, kReasonLines)) {
        lines.push_back(std::move(line));
    }
    showFailure(state, lines);
}

} // namespace

void traceEclipse(UmbrixState& state) {
    if (!traceAvailable(state)) {
        return;
    }
    platform::Machine& m = state.frame.machine;
    const EclipseSearchState& search = state.search;
    const EclipseRecord& record = search.eclipseTable[search.selectedEclipse - 1];
    const PathRequest values =
        datiValuesOf(record.year, record.month, record.day, record.hourTdt, search.deltaTDays);
    try {
        m.rewriteFile(datiFileName, datiLine(values));
    } catch (const platform::FileError& error) {
        // A stale DATI.DAT would draw another eclipse: nothing is run.
        showWriteFailure(state, error);
        return;
    }
    drawTraceBox(state, 0);
    m.setForeground(Colour::white);
    m.locate(9, 28);
    m.print(" WAIT ... I'm computing ");
    const platform::CommandResult command = m.runCommand("ECLIPSE");
    if (command.exitStatus != 0) {
        // No path to draw: the caller's screen comes back after a key.
        showCommandFailure(state, command);
        return;
    }
    if (!state.vgaForm()) {
        m.deleteFile(choiceLineSave);
    }
    for (const std::string& name : state.frame.temporaryFiles) {
        m.deleteFile(name);
    }
    state.frame.temporaryFiles.clear();
    m.startProgram("MAPPA");
    // Only when MAPPA is not there: say so, then back to the caller's screen.
    drawTraceBox(state, 1);
    m.setForeground(Colour::white);
    m.locate(9, 28);
    m.print(" MAPPA is not installed.");
    m.locate(10, 28);
    m.print(" Press a key");
    m.waitKey();
}

} // namespace vesk::umbrix
