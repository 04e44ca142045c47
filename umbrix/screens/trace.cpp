// The hand-off of a central solar eclipse to the map program: DATI.DAT, the
// wait box, the command ECLIPSE, then MAPPA in place of umbrix.
#include "umbrix/screens/trace.hpp"

#include "common/text_windows.hpp"
#include "platform/colour.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"

#include <string>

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

/// Says that DATI.DAT cannot be written and why, and waits for a key. Each
/// line fits the box's 25 inner columns.
void showWriteFailure(UmbrixState& state, const platform::FileError& error) {
    platform::Machine& m = state.frame.machine;
    drawTraceBox(state, 3);
    m.setForeground(Colour::white);
    m.locate(9, 28);
    m.print(" Cannot write DATI.DAT:");
    m.locate(10, 28);
    m.print(error.writeNotPermitted ? " writing is not permitted" : " the disk refused it");
    m.locate(11, 28);
    m.print(" No map can be drawn.");
    m.locate(12, 28);
    m.print(" Press a key");
    m.waitKey();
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
    m.runCommand("ECLIPSE");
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
