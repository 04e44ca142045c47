// The month entry of crescent: the prompt, the field "MMYYYY" with its
// refusals, the echo, the wait notice and the computation, then the result
// screen.
#pragma once

#include <string>

namespace vesk::crescent {

struct CrescentState;

/// The entry screen: asks for a month and year (today's as the default)
/// until one of 1900-2200 is accepted or Esc is pressed; an accepted month
/// is computed and its result screen shown. Returns when Esc is pressed or
/// the result screen has been left. F1 shows the entry help from the prompt
/// until the result screen is drawn.
void enterMonthYear(CrescentState& state);

/// The echo of the accepted month at row 3, column 55 (over the field's
/// last columns): month and year through "##/####" (" 2/1992"), in the
/// colour the field editor left (light red).
void writeEcho(CrescentState& state);

/// The field's default: today's month (2 digits) and year (4 digits) from
/// the system date, "122026".
std::string todayMonthYearText(CrescentState& state);

/// What a typed "MMYYYY" gives: the month from characters 1-2 and the year
/// from character 3 on, each by the number-reading rule, and the number of
/// beeps that refuse it (0 when the month is accepted).
struct MonthYearText {
    double month = 0;
    double year = 0;
    int beeps = 0;
};

/// Reads and checks an entered text: an empty text and year 0 are one beep
/// each; otherwise every failed date rule of day 1 of the month is one beep
/// (month 1-12, year 1900-2200).
MonthYearText readMonthYearText(const std::string& text);

} // namespace vesk::crescent
