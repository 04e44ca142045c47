// The choice line after Esc on the sky view: back to the view (F10), the
// form again for the eclipse date or the day after or before ("C", "+",
// "-"), the list ("H"), the search screen ("D"), the start screen (Esc) or
// the map of a central eclipse ("T"). In the text form the view's picture
// is kept in "scr.tmp" (in memory when that file cannot be written) while
// the choice line shows.
#include "common/page_viewer.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/sky_screens.hpp"
#include "umbrix/screens/trace.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::indexOf;

/// The file that keeps the sky view's picture in the text form.
constexpr char kPictureFile[] = "scr.tmp";

/// Pieces of text in their colours, written one after the other from
/// (row, column).
void writePieces(platform::Machine& m, int row, int column,
                 const std::vector<std::pair<Colour, const char*>>& pieces) {
    m.locate(row, column);
    for (const auto& [colour, text] : pieces) {
        m.setColour(colour, Colour::black);
        m.print(text);
    }
}

void rememberTemporaryFile(common::ProgramFrame& frame) {
    std::vector<std::string>& files = frame.temporaryFiles;
    if (std::find(files.begin(), files.end(), kPictureFile) == files.end()) {
        files.emplace_back(kPictureFile);
    }
}

void forgetTemporaryFile(common::ProgramFrame& frame) {
    std::erase(frame.temporaryFiles, std::string(kPictureFile));
}

/// Keeps the sky view's picture: in "scr.tmp", or in memory when the file
/// cannot be written.
void saveSkyPicture(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    SkySession& s = state.sky;
    s.pictureSaved = true;
    try {
        m.saveDisplay(kPictureFile);
        s.pictureInFile = true;
        s.pictureInMemory.clear();
        rememberTemporaryFile(state.frame);
    } catch (const platform::FileError&) {
        s.pictureInFile = false;
        s.pictureInMemory = m.displaySnapshot();
    }
}

/// Puts the saved picture back; false when it cannot be read back as the
/// two-colour picture it was.
bool restoreSkyPicture(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const SkySession& s = state.sky;
    if (!s.pictureSaved) {
        return false;
    }
    try {
        if (s.pictureInFile) {
            m.restoreDisplay(kPictureFile);
        } else {
            m.restoreDisplaySnapshot(s.pictureInMemory, kPictureFile);
        }
    } catch (const platform::FileError&) {
        return false;
    }
    return m.screenForm() == platform::ScreenForm::TwoColour;
}

void deleteSkyPicture(UmbrixState& state) {
    state.frame.machine.deleteFile(kPictureFile);
    forgetTemporaryFile(state.frame);
    state.sky.pictureSaved = false;
    state.sky.pictureInFile = false;
    state.sky.pictureInMemory.clear();
}

/// The screen of the choice line: its window, the help hint and the keys.
void drawChoiceLine(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    if (state.vgaForm()) {
        m.resetViewport();
        m.resetWorldWindow();
        m.clearScreen();
    } else {
        m.setScreenForm(platform::ScreenForm::Text);
        m.clearScreen();
    }
    drawFormWindow(state);
    showHelpHint(m, 23, 21);
    writePieces(m, 21, 8,
                {{Colour::lightRed, "D"},
                 {Colour::lightCyan, "ate  C"},
                 {Colour::lightRed, "H"},
                 {Colour::lightCyan, "oice  "},
                 {Colour::lightCyan, "<"},
                 {Colour::lightRed, "ESC"},
                 {Colour::lightCyan, "> Menu  "},
                 {Colour::lightRed, "C"},
                 {Colour::lightCyan, "hange ("},
                 {Colour::lightRed, "+"},
                 {Colour::lightCyan, "/"},
                 {Colour::lightRed, "-"},
                 {Colour::lightCyan, ") time and/or the site  "}});
    if (traceAvailable(state)) {
        writePieces(m, 22, 26,
                    {{Colour::lightCyan, "<"},
                     {Colour::lightRed, "F10"},
                     {Colour::lightCyan, "> = Graphic     "},
                     {Colour::lightRed, "T"},
                     {Colour::lightCyan, "race  "}});
    } else {
        writePieces(m, 22, 30,
                    {{Colour::lightCyan, "<"},
                     {Colour::lightRed, "F10"},
                     {Colour::lightCyan, "> = Graphic "}});
    }
    helpOnF1(state.frame, kChoiceLineHelp);
}

} // namespace

Choice showChoiceLine(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    if (!state.vgaForm()) {
        saveSkyPicture(state);
    }
    drawChoiceLine(state);
    for (;;) {
        const std::string key = platform::upperKey(m.waitKey());
        Choice choice = Choice::skyView;
        if (key == "D") {
            state.sky.joinToList = true;
            choice = Choice::searchScreen;
        } else if (key == "H") {
            state.sky.joinToList = true;
            choice = Choice::eclipseList;
        } else if (key == "\x1b") {
            if (!state.vgaForm()) {
                deleteSkyPicture(state);
            }
            choice = Choice::startScreen;
        } else if (platform::scanCodeOf(key) == platform::scan::F10) {
            choice = Choice::skyView;
        } else if (key == "C" || key == "+" || key == "-") {
            state.sky.joinToList = false;
            choice = key == "C"   ? Choice::changeForm
                     : key == "+" ? Choice::plusForm
                                  : Choice::minusForm;
        } else if (key == "T" && traceAvailable(state)) {
            m.enableTrap(platform::TrapKey::F1, false);
            traceEclipse(state);
            // Back only after a failure it has shown: the choice line again.
            drawChoiceLine(state);
            continue;
        } else {
            continue;
        }
        m.enableTrap(platform::TrapKey::F1, false);
        return choice;
    }
}

void returnToSkyView(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    if (state.vgaForm()) {
        m.clearScreen();
        setPlotWindow(state);
        drawSkyView(state);
        return;
    }
    m.setScreenForm(platform::ScreenForm::TwoColour);
    m.clearScreen();
    setPlotWindow(state);
    if (!restoreSkyPicture(state)) {
        computeSkyCircumstances(state, true);
        drawSkyView(state);
    }
    setPlotWindow(state);
}

} // namespace vesk::umbrix
