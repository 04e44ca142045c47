// crescent's month entry; see month_entry.hpp.
#include "crescent/screens/month_entry.hpp"

#include "common/field_editor.hpp"
#include "common/number_templates.hpp"
#include "common/page_viewer.hpp"
#include "common/picture_menu.hpp"
#include "common/text_windows.hpp"
#include "crescent/core/month_calendar.hpp"
#include "crescent/screens/crescent_help.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "crescent/screens/result_screen.hpp"
#include "crescent/screens/text_form_windows.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::crescent {

namespace {

using platform::Colour;

constexpr int kFieldRow = 3;
constexpr int kFieldColumn = 51;
constexpr int kFieldWidth = 6;
constexpr int kEchoColumn = 55;

/// The number as a whole number for the date rules, or 0 (a value every
/// rule of month and year refuses) when it is not a whole number of a
/// size a month or a year can have.
int wholeOrZero(double value) {
    if (value != std::floor(value) || std::fabs(value) > 1e6) {
        return 0;
    }
    return static_cast<int>(value);
}

/// The window of the entry screen and its prompt; F1 is set to the entry
/// help and switched on.
void drawEntryScreen(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    m.setForeground(Colour::cyan);
    if (state.vga()) {
        common::drawMenuBox(m, 1, 5, 1, 80, 0, 0);
    } else {
        drawFramedWindow(m, 1, 15, 7, 65, Colour::lightMagenta, "LUNAR PHASES");
    }
    common::installHelpTrap(state.frame, kMonthEntryHelp.endRecord, kMonthEntryHelp.firstRecord);
    if (state.vga()) {
        m.setForeground(Colour::yellow);
    } else {
        m.setColour(Colour::yellow, Colour::black);
    }
    m.locate(3, 23);
    m.print("Input the date ( MMYYYY ) >");
    m.setForeground(Colour::lightRed);
    m.locate(5, 30);
    m.print("F1 for information");
    m.setForeground(Colour::white);
    m.enableTrap(platform::TrapKey::F1, true);
}

/// The wait notice over the screen while the month is computed.
void showWaitNotice(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    if (state.vga()) {
        common::drawSavedPictureHalves(m, state.menu);
        common::drawMenuBox(m, 15, 17, 17, 43, 0, 0);
        m.setForeground(Colour::white);
        m.locate(16, 19);
    } else {
        drawFramedWindow(m, 12, 27, 14, 53, Colour::yellow, "");
        m.setColour(Colour::white, Colour::black);
        m.locate(13, 29);
    }
    m.print("WAIT ... I'm computing");
}

/// The distance extremes and the phases of the month entered. The keyboard
/// is polled between the steps, so that F1 shows the help while the notice
/// stands; the computation goes on when the help is closed.
void computeMonth(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    m.pollTraps();
    state.extremes = findDistanceExtremes(state.month, state.year);
    m.pollTraps();
    state.phases = computeMonthPhases(state.month, state.year);
    m.pollTraps();
}

} // namespace

std::string todayMonthYearText(CrescentState& state) {
    int month = 1, day = 1, year = 2000;
    state.frame.machine.today(month, day, year);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%04d", month, year);
    return text;
}

MonthYearText readMonthYearText(const std::string& text) {
    MonthYearText read;
    if (text.find_first_not_of(' ') == std::string::npos) {
        read.beeps = 1;
        return read;
    }
    read.month = platform::readNumber(text.substr(0, 2));
    read.year = platform::readNumber(text.size() > 2 ? text.substr(2) : std::string());
    if (read.year == 0) {
        read.beeps = 1;
        return read;
    }
    read.beeps = static_cast<int>(
        validateMonthYear(wholeOrZero(read.month), wholeOrZero(read.year)).failedRules.size());
    return read;
}

void writeEcho(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    m.locate(kFieldRow, kEchoColumn);
    m.print(common::formatWithTemplate("##/####", {double(state.month), std::fabs(state.year)}));
}

void enterMonthYear(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    drawEntryScreen(state);
    for (;;) {
        std::string text = todayMonthYearText(state);
        common::FieldResult resultCode = common::FieldResult::Enter;
        common::editField(m, kFieldRow, kFieldColumn, kFieldWidth, 2, text, resultCode);
        if (resultCode == common::FieldResult::Escape) {
            m.enableTrap(platform::TrapKey::F1, false);
            return;
        }
        const MonthYearText read = readMonthYearText(text);
        for (int i = 0; i < read.beeps; ++i) {
            m.beep();
        }
        if (read.beeps == 0) {
            state.month = static_cast<int>(read.month);
            state.year = static_cast<std::int32_t>(read.year);
            break;
        }
    }
    writeEcho(state);
    showWaitNotice(state);
    computeMonth(state);
    m.enableTrap(platform::TrapKey::F1, false);
    showResultScreen(state);
}

} // namespace vesk::crescent
