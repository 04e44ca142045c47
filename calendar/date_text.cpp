// Typed date and time texts read into their parts; see date_text.hpp.
#include "calendar/date_text.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vesk::calendar {

namespace {
// Guards substr, which throws when it starts past the end: a text too short for a piece gives an
// empty view, and a piece cut short gives what is there.
std::string_view piece(std::string_view text, std::size_t first, std::size_t count) {
    return first < text.size() ? text.substr(first, count) : std::string_view();
}

/// Nearest integer (halves to even), held within the 32-bit range.
std::int32_t roundedYear(double value) {
    const double rounded = std::nearbyint(value);
    // Converting a double outside the 32-bit range to an integer is undefined, so both limits are
    // tested before the cast. The negated comparison is what catches NaN, for which every ordered
    // comparison is false.
    if (!(rounded > std::numeric_limits<std::int32_t>::min())) { // also NaN
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}
} // namespace

int DateText::beepCount() const {
    switch (refusal) {
    case DateTextRefusal::none:
        return 0;
    case DateTextRefusal::invalidDate:
        // The count follows the failed rules, so a date that breaks two of them gets two beeps.
        return static_cast<int>(check.failedRules.size());
    default:
        return 1;
    }
}

DateText parseDateText(std::string_view text, const NumberReader& readNumber) {
    DateText date;
    // The search starts at the fifth character, so a sign within the month or day does not count
    // as the era sign.
    if (text.size() < 5 || text.find_first_of("+-", 4) == std::string_view::npos) {
        date.refusal = DateTextRefusal::noEraSign;
        return date;
    }
    date.month = readNumber(piece(text, 0, 2));
    date.day = readNumber(piece(text, 2, 2));
    // The piece keeps its sign, so "0315-44" hands "-44" to the reader and the year comes out as
    // BC.
    date.year = roundedYear(readNumber(piece(text, 4, std::string_view::npos)));
    // Year 0 has to be caught here, because isValidDate only refuses years before earliestYear.
    // The check stays empty in this case.
    if (date.year == 0) {
        date.refusal = DateTextRefusal::yearZero;
        return date;
    }
    date.check = isValidDate(date.day, date.month, date.year);
    if (!date.check.valid()) {
        date.refusal = DateTextRefusal::invalidDate;
    }
    return date;
}

TimeText parseTimeText(std::string_view text, const NumberReader& readNumber) {
    TimeText time;
    time.hours = readNumber(piece(text, 0, 2));
    time.minutes = readNumber(piece(text, 2, 2));
    time.seconds = readNumber(piece(text, 4, std::string_view::npos));
    // The chain stops at the first value out of range, so "246199" is refused for its hours alone.
    // The three values stay filled in even when the time is refused.
    if (time.hours > 23 || time.hours < 0) {
        time.refusal = TimeTextRefusal::hoursRange;
    } else if (time.minutes > 59 || time.minutes < 0) {
        time.refusal = TimeTextRefusal::minutesRange;
    } else if (time.seconds > 59 || time.seconds < 0) {
        time.refusal = TimeTextRefusal::secondsRange;
    }
    return time;
}

std::string dateDefaultText(int month, int day, int year) {
    char text[32];
    // The widths are minimums: day 5 is padded to "05", while the year 12345 keeps its five
    // digits.
    std::snprintf(text, sizeof text, "%02d%02d+%04d", month, day, year);
    return text;
}

std::string timeDefaultText(int hours, int minutes, int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%02d", hours, minutes, seconds);
    return text;
}

} // namespace vesk::calendar
