// skycalc's date difference tool; see date_difference_tool.hpp.
#include "skycalc/screens/date_difference_tool.hpp"

#include "astro/dates.hpp"
#include "common/number_templates.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "skycalc/core/date_difference.hpp"
#include "skycalc/screens/input_fields.hpp"
#include "skycalc/screens/result_frame.hpp"
#include "skycalc/screens/skycalc_help.hpp"
#include "skycalc/screens/skycalc_state.hpp"

namespace vesk::skycalc {

using platform::Colour;

namespace {

// Both prompts fill columns 15 to 51, so two blank columns come before the field. Its 9 characters
// hold a date such as "0317+1991".
constexpr int kFieldColumn = 54;

void drawInputScreen(SkycalcState& state) {
    openInputScreen(state, 11, "DIFFERENCE BETWEEN TWO DATES", kDateDifferenceHelp);
    writeAt(state, 3, 15, Colour::lightCyan,
            platform::cp437FromUtf8("Input the first date (MMDD±Y...)    >"));
    writeAt(state, 5, 15, Colour::lightCyan,
            platform::cp437FromUtf8("Input the second date (MMDD±Y...)   >"));
    writeAt(state, 7, 15, Colour::lightMagenta,
            "The second date must be later than the first date");
    showHelpLineAndEnableHelp(state, 9);
}

/// The two dates; false when the first is left with Esc. A second date not
/// later than the first beeps and is typed again.
bool readTwoDates(SkycalcState& state, astro::CalendarMoment& first, astro::CalendarMoment& second,
                  DateDifference& difference) {
    // 0 edits the first date, 1 the second, and 2 ends the loop with both accepted.
    int field = 0;
    while (field < 2) {
        if (field == 0) {
            if (readDateField(state, 3, kFieldColumn, 9, first.day, first.month, first.year) ==
                FieldOutcome::escaped) {
                return false;
            }
            field = 1;
            continue;
        }
        if (readDateField(state, 5, kFieldColumn, 9, second.day, second.month, second.year) ==
            FieldOutcome::escaped) {
            // Esc goes back one field. The first date is then offered with today's date as its
            // default, not with the date typed before.
            field = 0;
            continue;
        }
        // Can be computed only here, when both dates have passed their own checks. The result goes
        // to the caller, so it need not be worked out again for the result screen.
        difference = dateDifference(first, second);
        if (!difference.accepted()) {
            state.frame.machine.beep();
            // The index stays at 1, so the first date is kept and the second is edited again from
            // today's date.
            continue;
        }
        field = 2;
    }
    return true;
}

} // namespace

void runDateDifferenceTool(SkycalcState& state) {
    platform::Machine& m = state.frame.machine;
    drawInputScreen(state);
    astro::CalendarMoment first;
    // The second date is typed straight into the shared state and remains there after the tool
    // ends, while the first one is local and is lost.
    astro::CalendarMoment& second = state.moment;
    DateDifference difference;
    if (!readTwoDates(state, first, second, difference)) {
        return;
    }

    showResultFrame(state, 2, 2, 8, 78, "DIFFERENCE BETWEEN TWO DATES");
    const std::string firstText = formatDate(first.month, first.day, first.year);
    const std::string secondText = formatDate(second.month, second.day, second.year);
    const std::string days = common::formatNumberPlain(difference.days);
    // Decides the wording on the screen and in the report: 1 gives "day", 2 gives "days".
    const bool plural = difference.days > 1;
    writeLabel(state, 4, 10, "The difference in days between ");
    writeValue(state, firstText);
    // The joining words are printed directly at the cursor after a value, so the label colour has
    // to be set again by hand.
    m.setForeground(Colour::lightCyan);
    m.print(" and ");
    writeValue(state, secondText);
    writeLabel(state, 6, 30, "is ");
    writeValue(state, days);
    m.setForeground(Colour::lightCyan);
    m.print(plural ? " days" : " day");
    runResultKeys(state, [&] {
        printLine(state, "The difference in days between " + firstText + " and " + secondText);
        printLine(state);
        // With a single day the line stays open: the footer's first line end closes it.
        const std::string count = std::string(29, ' ') + "is " + days + " day";
        // The 29 blanks put "is" at character 30, the column it has on the screen.
        if (plural) {
            printLine(state, count + "s");
        } else {
            m.printerWrite(count);
        }
        printReportFooter(state);
    });
}

} // namespace vesk::skycalc
