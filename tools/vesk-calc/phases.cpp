// vesk-calc phases: lunar phases and Earth-Moon distance extremes of a month.
#include "crescent/core/phases.hpp"
#include "crescent/core/distance.hpp"
#include "crescent/core/month_calendar.hpp"
#include "tools/vesk-calc/subcommand.hpp"

#include <limits>
#include <string>
#include <vector>

namespace vesk::calc {
namespace {

using calendar::DateRule;

// Wording for one failed rule, joined by runPhases into a single message. Rules other than the two
// named here share the default text.
std::string describe(DateRule rule) {
    switch (rule) {
    case DateRule::monthRange:
        return "the month must be 1-12";
    case DateRule::yearRange:
        return "the year must be 1900-2200";
    default:
        return "invalid month";
    }
}

// Fills the last six columns of the header in runPhases, from jd to minute; the order must stay
// the same in both.
std::vector<std::string> instantColumns(double jd) {
    const crescent::CalendarInstant at = crescent::calendarFromJd(jd);
    return {shortestNumber(jd),     std::to_string(at.year), std::to_string(at.month),
            std::to_string(at.day), std::to_string(at.hour), shortestNumber(at.minute)};
}

// The unit of `value` depends on `kind`: kilometres for "min" and "max", the phase fraction for
// "phase".
void writeInstantRow(const std::string& kind, double value, double jd) {
    std::vector<std::string> row{kind, shortestNumber(value)};
    for (std::string& column : instantColumns(jd)) {
        row.push_back(std::move(column));
    }
    writeRow(row);
}

int runPhases(const Arguments& args) {
    if (args.size() != 2) {
        throw UsageError{"expected a month and a year"};
    }
    const long long month = parseInteger(args[0], "month");
    const long long year = parseInteger(args[1], "year");
    // Checked before narrowing, because a cast could turn a wrong number into a plausible one:
    // 4294967297 is 2^32 + 1 and would commonly wrap to month 1.
    const bool monthFits =
        month >= std::numeric_limits<int>::min() && month <= std::numeric_limits<int>::max();
    const bool yearFits = year >= std::numeric_limits<std::int32_t>::min() &&
                          year <= std::numeric_limits<std::int32_t>::max();
    // A number that does not fit is replaced by 0, which lies outside both 1-12 and 1900-2200, so
    // it is reported like any other value out of range.
    const calendar::DateCheck check = crescent::validateMonthYear(
        monthFits ? static_cast<int>(month) : 0, yearFits ? static_cast<std::int32_t>(year) : 0);
    if (!check.valid()) {
        std::string message = "invalid month or year:";
        // Every failed rule is named, so a wrong month and a wrong year show up in one run.
        for (std::size_t i = 0; i < check.failedRules.size(); ++i) {
            message += (i == 0 ? " " : "; ") + describe(check.failedRules[i]);
        }
        throw UsageError{message};
    }
    // These casts lose nothing: a number that did not fit was refused above.
    const int m = static_cast<int>(month);
    const auto y = static_cast<std::int32_t>(year);
    const crescent::DistanceExtremes extremes = crescent::findDistanceExtremes(m, y);
    const crescent::PhaseList phases = crescent::computeMonthPhases(m, y);

    writeRow({"kind", "value", "jd", "year", "month", "day", "hour", "minute"});
    // The rows are grouped by kind, not sorted by time: nearest, farthest, then the phases in the
    // order of their list.
    writeInstantRow("min", extremes.minimum.distanceKm, extremes.minimum.julianDay);
    writeInstantRow("max", extremes.maximum.distanceKm, extremes.maximum.julianDay);
    for (const crescent::PhaseEntry& entry : phases.entries) {
        writeInstantRow("phase", entry.fraction, entry.julianDay);
    }
    return 0;
}

const Registration phases({"phases", "phases <month> <year>",
                           "Moon's distance extremes (km) and the quarter phases around a "
                           "month of 1900-2200",
                           &runPhases});

} // namespace
} // namespace vesk::calc
