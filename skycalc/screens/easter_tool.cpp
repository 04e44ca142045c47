// skycalc's Easter tool; see easter_tool.hpp.
#include "skycalc/screens/easter_tool.hpp"

#include "common/number_templates.hpp"
#include "common/rounding.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "skycalc/core/easter.hpp"
#include "skycalc/screens/input_fields.hpp"
#include "skycalc/screens/result_frame.hpp"
#include "skycalc/screens/skycalc_help.hpp"
#include "skycalc/screens/skycalc_state.hpp"

#include <cstdio>

namespace vesk::skycalc {

using platform::Colour;

namespace {

constexpr int kFieldRow = 3;
// The prompt covers columns 10 to 60, which leaves two blank columns before the field.
constexpr int kFieldColumn = 63;

void drawInputScreen(SkycalcState& state) {
    openInputScreen(state, 7, "THE DAY OF EASTER", kEasterHelp);
    writeAt(state, 3, 10, Colour::lightCyan, "Input the year for which you want the calculation >");
    writeAt(state, 5, 25, Colour::lightMagenta, "The year must be after 1582");
    // Row 7 is also the bottom row of the window, so the help line lies on the border and must be
    // written after the window is drawn.
    showHelpLineAndEnableHelp(state, 7);
}

/// The year field; false on Esc. Years before 1583 beep and are typed again.
bool readYear(SkycalcState& state, std::int32_t& year) {
    platform::Machine& m = state.frame.machine;
    int month = 1, day = 1, thisYear = 2000;
    for (;;) {
        // Asked again in every round, so a refused year is replaced by the current one as the
        // default.
        m.today(month, day, thisYear);
        char defaultText[16];
        std::snprintf(defaultText, sizeof defaultText, "%04d", thisYear);
        std::string text;
        // The 10 blanks clear columns 63 to 72. The usual 20 would run to column 82, beyond the
        // window's right edge at 80.
        if (editToolField(state, kFieldRow, kFieldColumn, 5, defaultText, text, 10)) {
            return false;
        }
        // Rounded before the check, so the year compared is the very year that is shown and
        // calculated. An empty field reads as 0 and is refused below.
        year = common::nearestInt32(platform::readNumber(text));
        if (year < firstEasterYear) {
            m.beep();
            continue;
        }
        m.locate(kFieldRow, kFieldColumn);
        m.print(common::formatNumberPlain(year));
        return true;
    }
}

} // namespace

void runEasterTool(SkycalcState& state) {
    platform::Machine& m = state.frame.machine;
    drawInputScreen(state);
    std::int32_t year = 0;
    if (!readYear(state, year)) {
        return;
    }
    const EasterDate easter = easterSunday(year);
    int todayMonth = 1, todayDay = 1, todayYear = 2000;
    m.today(todayMonth, todayDay, todayYear);
    // Compares the feast with today's date, which decides the tense of the sentence and whether
    // the date is shown.
    const EasterTiming timing = easterTiming(year, easter, todayYear, todayMonth, todayDay);

    showResultFrame(state, 2, 15, 8, 65, "THE DAY OF EASTER");
    writeLabel(state, 4, 22, "The day of Easter for the year ");
    writeValue(state, common::formatNumberPlain(year));
    switch (timing) {
    case EasterTiming::future:
        writeLabel(state, 6, 22, "will be the day");
        break;
    case EasterTiming::past:
        writeLabel(state, 6, 22, "was the day");
        break;
    case EasterTiming::today:
        writeLabel(state, 6, 22, "           is ");
        break;
    }
    // On the day itself the word TODAY takes the place of day and month.
    if (timing == EasterTiming::today) {
        writeValue(state, "   TODAY");
    } else {
        writeValue(state, common::formatNumberPlain(easter.day));
        m.setForeground(Colour::lightCyan);
        m.print("of the month of ");
        // Gregorian Easter falls between 22 March and 25 April, so two month names are enough.
        writeValue(state, easter.month == 3 ? "march" : "april");
    }
    runResultKeys(state, [&] {
        // The report is the screen itself: rows 4 to 6, columns 6 to 76,
        // borders and the shaded background included.
        printLine(state);
        // Read back from the screen cells, so the result must still be displayed when this runs.
        // Each line has 71 characters; the colours are dropped.
        for (int row = 4; row <= 6; ++row) {
            std::string line;
            for (int column = 6; column <= 76; ++column) {
                line.push_back(static_cast<char>(m.cellAt(row, column).code));
            }
            printLine(state, line);
        }
        printLine(state);
        printReportFooter(state);
    });
}

} // namespace vesk::skycalc
