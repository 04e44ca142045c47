// vesk-calc jd, caldate, easter, lst: the calendar and sidereal-time cores.
// Years are typed as on the screens: a negative year is a year BC (-44 is
// 44 BC), and there is no year 0.
#include "astro/julian_day.hpp"
#include "astro/sidereal_time.hpp"
#include "calendar/date_rules.hpp"
#include "skycalc/core/easter.hpp"
#include "tools/vesk-calc/subcommand.hpp"

#include <cmath>
#include <limits>
#include <string>

namespace vesk::calc {
namespace {

using astro::CalendarMoment;
using calendar::DateRule;

// Runs four date commands that share one pattern: check the argument count, parse the texts, call
// the calculating function, and write a header row followed by a row of values. Arguments refused
// here raise UsageError before the first row is written, so no partial table appears. The jd and
// lst commands read their dates through readDate, which has the calendar rules checked and reports
// broken ones in words. The Registration objects at the end tie each command name to its function.
std::string describeDateRule(DateRule rule) {
    switch (rule) {
    case DateRule::dayRange:
        return "the day must be 1-31";
    case DateRule::monthRange:
        return "the month must be 1-12";
    case DateRule::yearRange:
        return "the year must be -4713 (4713 BC) or later";
    case DateRule::februaryDays:
        return "February has at most 29 days";
    case DateRule::thirtyDayMonth:
        return "April, June, September and November have 30 days";
    case DateRule::leapYearOfFour:
        return "29 February needs a year divisible by 4";
    case DateRule::leapYearCentury:
        return "29 February needs a century year divisible by 400";
    }
    // Reached only by a value that matches none of the cases above.
    return "invalid date";
}

} // namespace

// Joins all failed rules in the order of the check, the first after a space and the others after
// "; ", as in "invalid date: A; B". It stands between the two unnamed namespaces to keep external
// linkage.
std::string invalidDateMessage(const calendar::DateCheck& check) {
    std::string message = "invalid date:";
    for (std::size_t i = 0; i < check.failedRules.size(); ++i) {
        message += (i == 0 ? " " : "; ") + describeDateRule(check.failedRules[i]);
    }
    return message;
}

namespace {

/// A month or a day: a whole number ("3" or "3.0", not "2.5") from `low` to `high`.
double parseWholeNumber(const std::string& text, const std::string& what, double low, double high) {
    const double value = parseInRange(text, what, low, high);
    if (value != std::floor(value)) {
        throw UsageError{what + " must be a whole number, not '" + text + "'"};
    }
    return value;
}

/// Reads <month> <day> <year> from args[first..] into a checked date.
CalendarMoment readDate(const Arguments& args, std::size_t first) {
    // The argument count is not checked here: callers must make sure that args reaches first + 2.
    CalendarMoment date;
    date.month = parseWholeNumber(args[first], "month", 1, 12);
    date.day = parseWholeNumber(args[first + 1], "day", 1, 31);
    // Read as a wider integer but held to the limits of int32, so the cast below cannot change the
    // year.
    const long long year =
        parseIntegerInRange(args[first + 2], "year", std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max());
    if (year == 0) {
        throw UsageError{"there is no year 0 (1 BC is -1)"};
    }
    date.year = static_cast<std::int32_t>(year);
    // The ranges above judge day and month separately; 31 April passes both, and only a check of
    // the whole date can refuse it.
    const calendar::DateCheck check = calendar::isValidDate(date.day, date.month, date.year);
    if (!check.valid()) {
        throw UsageError{invalidDateMessage(check)};
    }
    return date;
}

// Unlike a month or day, a clock part may have a fraction: 12.5 minutes is passed on as it is.
double readClockPart(const std::string& text, const std::string& what, double largest) {
    return parseInRange(text, what, 0, largest);
}

int runJulianDay(const Arguments& args) {
    if (args.size() != 3 && args.size() != 6) {
        throw UsageError{"expected a date and optionally a time"};
    }
    CalendarMoment moment = readDate(args, 0);
    // Without a time, the clock fields keep the values a new CalendarMoment starts with.
    if (args.size() == 6) {
        moment.hours = readClockPart(args[3], "hours", 23);
        moment.minutes = readClockPart(args[4], "minutes", 59);
        moment.seconds = readClockPart(args[5], "seconds", 59);
    }
    // Must follow the clock fields, since the conversion takes the whole moment.
    moment.julianDay = astro::julianDayOf(moment);
    writeRow({"julianDay"});
    writeRow({shortestNumber(moment.julianDay)});
    return 0;
}

int runCalendarDate(const Arguments& args) {
    if (args.size() != 1) {
        throw UsageError{"expected one Julian day"};
    }
    const double julianDay = parseNumber(args[0], "julianDay");
    // Tested before the conversion, so dateFromJulianDay is called only with accepted days.
    if (!calendar::isAcceptedJulianDay(julianDay)) {
        throw UsageError{"the Julian day must be above 0 and below 38245309.5"};
    }
    const CalendarMoment moment = astro::dateFromJulianDay(julianDay);
    writeRow({"month", "day", "year", "hours", "minutes", "seconds"});
    writeRow({shortestNumber(moment.month), shortestNumber(moment.day), std::to_string(moment.year),
              shortestNumber(moment.hours), shortestNumber(moment.minutes),
              shortestNumber(moment.seconds)});
    return 0;
}

int runEaster(const Arguments& args) {
    if (args.size() != 1) {
        throw UsageError{"expected one year"};
    }
    // The upper limit is the largest int32, which keeps the cast below exact.
    const long long year = parseIntegerInRange(args[0], "the year", skycalc::firstEasterYear,
                                               std::numeric_limits<std::int32_t>::max());
    const skycalc::EasterDate easter = skycalc::easterSunday(static_cast<std::int32_t>(year));
    writeRow({"month", "day"});
    writeRow({std::to_string(easter.month), std::to_string(easter.day)});
    return 0;
}

int runSiderealTime(const Arguments& args) {
    if (args.size() != 7) {
        throw UsageError{"expected a date, a universal time and a longitude"};
    }
    // Only month, day and year are set in this date; the time is handed to the sidereal-time
    // function as separate arguments.
    const CalendarMoment date = readDate(args, 0);
    const double universalHours = readClockPart(args[3], "universalHours", 23);
    const double minutes = readClockPart(args[4], "minutes", 59);
    const double seconds = readClockPart(args[5], "seconds", 59);
    const double longitude = parseInRange(args[6], "longitude", -180, 180);
    writeRow({"lst"});
    writeRow({shortestNumber(
        astro::localMeanSiderealTime(date, universalHours, minutes, seconds, longitude))});
    return 0;
}

// Nothing here refers to these four objects by name; constructing them registers the commands, so
// they must stay although they look unused. Each usage text has to agree with the count its
// function tests: 3 or 6 arguments for jd, 1 for caldate and easter, 7 for lst.
const Registration julianDay({"jd", "jd <month> <day> <year> [<hours> <minutes> <seconds>]",
                              "Julian day of a date and time (year -44 is 44 BC)", &runJulianDay});
const Registration calendarDate({"caldate", "caldate <julianDay>",
                                 "calendar date and time of a Julian day (seconds truncated)",
                                 &runCalendarDate});
const Registration easter({"easter", "easter <year>", "date of Easter Sunday of a year after 1582",
                           &runEaster});
const Registration siderealTime(
    {"lst", "lst <month> <day> <year> <universalHours> <minutes> <seconds> <longitude>",
     "local sidereal time in radians (longitude in degrees, east positive)", &runSiderealTime});

} // namespace
} // namespace vesk::calc
