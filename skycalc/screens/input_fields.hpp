// The input screens' shared pieces: the window and help line of an input
// screen, and the date, time and number fields with their refusals.
//
// Every field is edited with editField (letters upper-cased). Before each
// edit 20 blanks (or the caller's count) clear the field position. A refused
// value beeps and the same field is edited again from its default; an
// accepted value is rewritten at the field position in its display form.
#pragma once

#include "common/help_ranges.hpp"
#include "platform/colour.hpp"

#include <string>

namespace vesk::skycalc {

struct SkycalcState;

/// How a field ended: with an accepted value, or with Esc.
enum class FieldOutcome { accepted, escaped };

/// Draws an input screen's window: top 1, left 1, right 80, the given
/// bottom row, double border in yellow, yellow fill, shadow, and the title.
/// Then sets the F1 trap to the help records of `help` (not yet enabled).
void openInputScreen(SkycalcState& state, int bottom, const std::string& title,
                     const common::RecordRange& help);

/// Writes `text` at (row, column) in colour `foreground` on black.
void writeAt(SkycalcState& state, int row, int column, platform::Colour foreground,
             const std::string& text);

/// The help line "  For more information press <F1>.  " at (row, 21) in light
/// red; then white for the fields, and F1 enabled.
void showHelpLineAndEnableHelp(SkycalcState& state, int row);

/// One edit of a field: `blanks` blanks at (row, column), then editField with
/// `defaultText` cut to `width`. `text` receives the edited text; the result
/// is true when the field was left with Esc.
bool editToolField(SkycalcState& state, int row, int column, int width,
                   const std::string& defaultText, std::string& text, int blanks = 20);

/// A date as month/day/absolute year through "##/##/#####", a blank and the
/// era text (17 March 1991 gives " 3/17/ 1991   ", 15 March 44 BC gives
/// " 3/15/   44 BC").
std::string formatDate(double month, double day, int year);

/// Today's date as a date field's default, "MMDD+YYYY".
std::string todayDefaultText(SkycalcState& state);

/// The time now as a time field's default, "HHMMSS".
std::string nowDefaultText(SkycalcState& state);

/// The date field: typed as month, day, signed year ("0317+1991",
/// "0315-44" for 44 BC); a text without "+" or "-" from character 5 on, year
/// 0 and an impossible date beep (one beep per failed date rule) and are
/// edited again. The accepted date goes into the work area's day, month and
/// year and is rewritten with formatDate.
FieldOutcome readDateField(SkycalcState& state, int row, int column, int width, double& day,
                           double& month, int& year);

/// The time field "HHMMSS" (default: the time now), hours 0-23, minutes and
/// seconds 0-59; also used for right ascensions. A value out of range beeps
/// and is edited again; accepted values are rewritten as "##h ##m ##s".
FieldOutcome readTimeField(SkycalcState& state, int row, int column, int width,
                           const std::string& defaultText, double& hours, double& minutes,
                           double& seconds);

/// A number field: the text is read by the number-reading rule (empty reads
/// as 0); a value below `lowest` or above `highest` beeps and is edited
/// again; accepted values are rewritten through `displayTemplate`.
FieldOutcome readNumberField(SkycalcState& state, int row, int column, int width,
                             const std::string& defaultText, double lowest, double highest,
                             const std::string& displayTemplate, double& value);

/// "##h ##m ##s" filled with whole hours, minutes and seconds.
std::string formatClock(double hours, double minutes, double seconds);

} // namespace vesk::skycalc
