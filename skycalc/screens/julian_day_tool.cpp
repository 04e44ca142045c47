// skycalc's Julian day tool; see julian_day_tool.hpp.
#include "skycalc/screens/julian_day_tool.hpp"

#include "astro/julian_day.hpp"
#include "calendar/date_rules.hpp"
#include "common/number_templates.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "skycalc/screens/input_fields.hpp"
#include "skycalc/screens/result_frame.hpp"
#include "skycalc/screens/skycalc_help.hpp"
#include "skycalc/screens/skycalc_state.hpp"

namespace vesk::skycalc {

using platform::Colour;

namespace {

// Each prompt starts in column 15 and is 35 characters wide, so it ends in column 49; one blank
// follows and the field opens in column 51. A longer prompt would run into the field.
constexpr int kFieldColumn = 51;

void drawInputScreen(SkycalcState& state, JulianDayDirection direction) {
    const bool toJulianDay = direction == JulianDayDirection::dateToJulianDay;
    openInputScreen(state, 9,
                    toJulianDay ? "TRANSFORMATION FROM CALENDAR DATE TO JULIAN DAY"
                                : "TRANSFORMATION FROM JULIAN DAY TO CALENDAR DATE",
                    kJulianDayHelp);
    // The prompt rows are tied to the rows of the fields: 3 and 5 in readDateAndTime, 4 in
    // readJulianDay. Move them together.
    if (toJulianDay) {
        // The plus-minus sign takes two bytes in UTF-8 but one in code page 437; without the
        // conversion the prompt would be a cell too wide and show wrong characters.
        writeAt(state, 3, 15, Colour::lightCyan,
                platform::cp437FromUtf8("Input the date  (MMDD±Y...)       >"));
        writeAt(state, 5, 15, Colour::lightCyan, "Input the time in L.T. (HHMMSS)   >");
    } else {
        writeAt(state, 4, 15, Colour::lightCyan, "Input the Julian Day              >");
    }
    showHelpLineAndEnableHelp(state, 7);
}

/// Date and time of "J"; false when the date field is left with Esc.
bool readDateAndTime(SkycalcState& state) {
    astro::CalendarMoment& moment = state.moment;
    int field = 0;
    // Field 0 is the date and field 1 the time. An accepted field steps on, and 2 ends the loop;
    // Esc in the time field steps back to the date. Esc at field 0 has already returned, so the
    // index cannot fall to -1.
    while (field < 2) {
        FieldOutcome outcome =
            field == 0
                ? readDateField(state, 3, kFieldColumn, 10, moment.day, moment.month, moment.year)
                : readTimeField(state, 5, kFieldColumn, 6, nowDefaultText(state), moment.hours,
                                moment.minutes, moment.seconds);
        if (outcome == FieldOutcome::escaped && field == 0) {
            return false;
        }
        field += outcome == FieldOutcome::escaped ? -1 : 1;
    }
    return true;
}

/// The Julian day of "G": whatever key ends the field, its text is the
/// value; a value outside the accepted span beeps and the field starts
/// again empty (so Esc, which keeps the empty text, is refused as well).
double readJulianDay(SkycalcState& state) {
    // The loop ends only with an accepted day, so the caller converts the result without a check
    // of its own.
    for (;;) {
        std::string text;
        editToolField(state, 4, kFieldColumn, 17, "", text);
        const double julianDay = platform::readNumber(text);
        if (calendar::isAcceptedJulianDay(julianDay)) {
            return julianDay;
        }
        state.frame.machine.beep();
    }
}

} // namespace

void runJulianDayTool(SkycalcState& state, JulianDayDirection direction) {
    astro::CalendarMoment& moment = state.moment;
    drawInputScreen(state, direction);
    if (direction == JulianDayDirection::dateToJulianDay) {
        // Esc leaves before the conversion, so no result screen is drawn.
        if (!readDateAndTime(state)) {
            return;
        }
        // Only the Julian day is filled in here; the typed date and time stay in the moment for
        // the result screen.
        moment.julianDay = astro::julianDayOf(moment);
    } else {
        // The whole moment is replaced, so the returned one has to carry the Julian day as well as
        // the date and time: all of them are shown below.
        moment = astro::dateFromJulianDay(readJulianDay(state));
    }

    showResultFrame(state, 2, 2, 12, 78, "JULIAN DAY <--> CALENDAR DATE", false);
    const std::string julianDayLabel = "Julian Day                           ";
    const std::string dateLabel = "Calendar Date                        ";
    const std::string timeLabel = "Time                                 ";
    // Eight decimals of a day resolve about 0.86 milliseconds, finer than the clock time needs.
    const std::string julianDay =
        common::formatWithTemplate("############.########", {moment.julianDay});
    const std::string date = plainDateText(moment.month, moment.day, moment.year);
    const std::string time = formatClock(moment.hours, moment.minutes, moment.seconds);
    // writeLabel leaves the cursor behind its text and writeValue prints there, so each value must
    // directly follow its label.
    writeLabel(state, 5, 4, julianDayLabel);
    writeValue(state, julianDay);
    writeLabel(state, 8, 4, dateLabel);
    writeValue(state, date);
    writeLabel(state, 10, 4, timeLabel);
    writeValue(state, time);
    // The report captures the local strings by reference, which holds because the key loop runs it
    // before this function returns. Paper and screen share the same texts.
    runResultKeys(state, [&] {
        printLine(state, julianDayLabel + julianDay);
        // The empty lines repeat the screen's spacing: two between rows 5 and 8, one between rows
        // 8 and 10.
        printLine(state);
        printLine(state);
        printLine(state, dateLabel + date);
        printLine(state);
        printLine(state, timeLabel + time);
        printReportFooter(state);
    });
}

} // namespace vesk::skycalc
