// The input screens' shared pieces of skycalc; see input_fields.hpp.
#include "skycalc/screens/input_fields.hpp"

#include "calendar/date_text.hpp"
#include "common/field_editor.hpp"
#include "common/number_templates.hpp"
#include "common/page_viewer.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "skycalc/screens/skycalc_state.hpp"

#include <cmath>

namespace vesk::skycalc {

using platform::Colour;

namespace {

constexpr int kFieldType = 2; // letters upper-cased

/// The edit loop of every field: edits it, from the text `defaultText()`
/// gives before each edit, until `check(text, display)` accepts the text.
/// `check` returns the beeps that refuse it (0 accepts it and fills
/// `display`, which is then written at the field position).
template <typename DefaultText, typename Check>
FieldOutcome editUntilAccepted(SkycalcState& state, int row, int column, int width,
                               const DefaultText& defaultText, const Check& check) {
    platform::Machine& m = state.frame.machine;
    for (;;) {
        std::string text;
        // The default is fetched anew for each round, so a refused text is discarded and the date
        // field follows the clock.
        if (editToolField(state, row, column, width, defaultText(), text)) {
            return FieldOutcome::escaped;
        }
        std::string display;
        // The checks write to the caller's variables only when they accept, so after Esc or a
        // refusal these still hold their former values.
        const int beeps = check(text, display);
        if (beeps == 0) {
            m.locate(row, column);
            m.print(display);
            return FieldOutcome::accepted;
        }
        // A date can fail several rules at once and beeps once for each; times and numbers answer
        // with a single beep.
        for (int i = 0; i < beeps; ++i) {
            m.beep();
        }
    }
}

} // namespace

void openInputScreen(SkycalcState& state, int bottom, const std::string& title,
                     const common::RecordRange& help) {
    // The input screens differ in bottom row, title and help records; the rest of the look is
    // fixed here.
    const common::TextWindowSpec window{
        .top = 1,
        .left = 1,
        .bottom = bottom,
        .right = 80,
        .style = 2,
        .borderFg = Colour::yellow,
        .borderBg = Colour::black,
        .fillFg = Colour::yellow,
        .fillBg = Colour::black,
        .fillChar = ' ',
        .shadow = 1,
        .title = title,
    };
    common::drawTextWindow(state.frame.machine, window);
    common::installHelpTrap(state.frame, help.endRecord, help.firstRecord);
}

void writeAt(SkycalcState& state, int row, int column, Colour foreground, const std::string& text) {
    platform::Machine& m = state.frame.machine;
    // The black background matches the window's fill. The colour stays set after the call, so
    // later output inherits it.
    m.setColour(foreground, Colour::black);
    m.locate(row, column);
    m.print(text);
}

void showHelpLineAndEnableHelp(SkycalcState& state, int row) {
    writeAt(state, row, 21, Colour::lightRed, "  For more information press <F1>.  ");
    // writeAt has left the colour light red, which the field texts would otherwise take over.
    state.frame.machine.setForeground(Colour::white);
    // Needs openInputScreen to have run before, because that call ties F1 to the help records of
    // this tool.
    state.frame.machine.enableTrap(platform::TrapKey::F1, true);
}

bool editToolField(SkycalcState& state, int row, int column, int width,
                   const std::string& defaultText, std::string& text, int blanks) {
    platform::Machine& m = state.frame.machine;
    m.locate(row, column);
    // An accepted value can be longer than its field: a date is typed in 9 characters but shown in
    // 14. Clearing just the field's width would leave the tail of the old display when the user
    // comes back.
    m.print(std::string(static_cast<std::size_t>(blanks), ' '));
    common::FieldResult result = common::FieldResult::Enter;
    // The cut can cost decimals: "-123.4567" in a field of 7 becomes "-123.45", and leaving it
    // unchanged stores the shorter number.
    text = defaultText.substr(0, static_cast<std::size_t>(width));
    common::FieldEditorOptions options;
    options.lineBreakAfterWrites = state.frame.options.fieldLineBreaks;
    common::editField(m, row, column, width, kFieldType, text, result, options);
    // Every way of leaving the field other than Esc counts as a finished edit, and its text goes
    // on to the caller's check.
    return result == common::FieldResult::Escape;
}

std::string formatDate(double month, double day, int year) {
    // The number loses its sign here because the era text after it tells the years BC apart.
    return common::formatWithTemplate("##/##/#####",
                                      {month, day, std::fabs(static_cast<double>(year))}) +
           " " + astro::eraText(year);
}

std::string todayDefaultText(SkycalcState& state) {
    int month = 1, day = 1, year = 2000;
    state.frame.machine.today(month, day, year);
    return calendar::dateDefaultText(month, day, year);
}

std::string nowDefaultText(SkycalcState& state) {
    const std::string clock = state.frame.machine.timeText(); // "HH:MM:SS"
    // Takes the digit pairs at positions 0, 3 and 6 and so skips the colons: "14:05:09" becomes
    // "140509".
    return clock.substr(0, 2) + clock.substr(3, 2) + clock.substr(6, 2);
}

FieldOutcome readDateField(SkycalcState& state, int row, int column, int width, double& day,
                           double& month, int& year) {
    // The default is a call and not a fixed text, so each new edit asks the machine for the date
    // again.
    return editUntilAccepted(
        state, row, column, width, [&state] { return todayDefaultText(state); },
        [&](const std::string& text, std::string& display) {
            const calendar::DateText date = calendar::parseDateText(text, platform::readNumber);
            if (!date.accepted()) {
                return date.beepCount();
            }
            // Reached only with a date that passed its rules, so the caller never receives a
            // half-changed day, month and year.
            day = date.day;
            month = date.month;
            year = date.year;
            display = formatDate(month, day, year);
            return 0;
        });
}

FieldOutcome readTimeField(SkycalcState& state, int row, int column, int width,
                           const std::string& defaultText, double& hours, double& minutes,
                           double& seconds) {
    // The default is fixed by the caller: the clock for a time of day, an empty text for a right
    // ascension.
    return editUntilAccepted(
        state, row, column, width, [&defaultText] { return defaultText; },
        [&](const std::string& text, std::string& display) {
            const calendar::TimeText time = calendar::parseTimeText(text, platform::readNumber);
            if (!time.accepted()) {
                return 1;
            }
            hours = time.hours;
            minutes = time.minutes;
            seconds = time.seconds;
            // The display is built from the parsed numbers and not from the typed text, so it
            // shows what will be calculated with.
            display = formatClock(hours, minutes, seconds);
            return 0;
        });
}

FieldOutcome readNumberField(SkycalcState& state, int row, int column, int width,
                             const std::string& defaultText, double lowest, double highest,
                             const std::string& displayTemplate, double& value) {
    return editUntilAccepted(
        state, row, column, width, [&defaultText] { return defaultText; },
        [&](const std::string& text, std::string& display) {
            const double typed = platform::readNumber(text);
            // Both limits belong to the range: with 180 as the highest value, 180 passes and
            // 180.01 beeps. An empty text reads as 0 and is accepted wherever the range includes
            // 0.
            if (typed < lowest || typed > highest) {
                return 1;
            }
            // The caller gets the number as typed; the template's fewer decimals affect just the
            // display.
            value = typed;
            display = common::formatWithTemplate(displayTemplate, {value});
            return 0;
        });
}

std::string formatClock(double hours, double minutes, double seconds) {
    // Two places for each part are enough for the accepted ranges, 0 to 23 hours and 0 to 59
    // minutes and seconds.
    return common::formatWithTemplate("##h ##m ##s", {hours, minutes, seconds});
}

} // namespace vesk::skycalc
