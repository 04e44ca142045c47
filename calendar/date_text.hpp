// Typed date and time texts ("DD/MM/YYYY", "HH:MM:SS") read into their parts
// with the reason a text is refused, and the default text of a date.
#pragma once

#include "calendar/date_rules.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vesk::calendar {

/// Turns a piece of typed text into a number by the suite's number-reading
/// rule (blanks skipped, reading stops at the first character that cannot
/// belong to a number, no digits read as 0). The screens pass the shared
/// reader of the common frame.
using NumberReader = std::function<double(std::string_view)>;

/// Why a typed date was refused; each refusal is answered with beeps and the
/// same field is edited again.
enum class DateTextRefusal {
    none,
    noEraSign,   ///< neither "+" nor "-" at character 5 or later (one beep)
    yearZero,    ///< the year reads as 0 (one beep)
    invalidDate, ///< `isValidDate` refused it (one beep per failed rule)
};

struct DateText {
    DateTextRefusal refusal = DateTextRefusal::none;
    DateCheck check; ///< the failed rules when the refusal is invalidDate
    double month = 0;
    double day = 0;
    std::int32_t year = 0; ///< typed year, negative = BC
    bool accepted() const { return refusal == DateTextRefusal::none; }
    /// How many beeps answer this date.
    int beepCount() const;
};

/// Reads a date typed as month (characters 1-2), day (3-4) and a signed year
/// (5 to the end, rounded to the nearest integer, halves to even), for
/// example "0317+1991" or "0315-44" (15 March 44 BC), and tests it.
DateText parseDateText(std::string_view text, const NumberReader& readNumber);

/// Why a typed time was refused (one beep, the field is edited again).
enum class TimeTextRefusal { none, hoursRange, minutesRange, secondsRange };

struct TimeText {
    TimeTextRefusal refusal = TimeTextRefusal::none;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    bool accepted() const { return refusal == TimeTextRefusal::none; }
};

/// Reads a time typed as hours (characters 1-2), minutes (3-4) and seconds
/// (5 to the end), "HHMMSS"; hours 0-23, minutes and seconds 0-59. The first
/// value out of range is the refusal.
TimeText parseTimeText(std::string_view text, const NumberReader& readNumber);

/// Default text of a date field: month and day with two digits, "+", the
/// year with four digits (17 March 1991 is "0317+1991").
std::string dateDefaultText(int month, int day, int year);

/// Default text of a time field, "HHMMSS" (two digits each).
std::string timeDefaultText(int hours, int minutes, int seconds);

} // namespace vesk::calendar
