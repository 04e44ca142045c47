// The rules a typed date is tested against; see date_rules.hpp.
#include "calendar/date_rules.hpp"

#include "astro/dates.hpp"

namespace vesk::calendar {

DateCheck checkDateRules(double day, double month, std::int32_t astronomical, bool yearOutOfRange) {
    DateCheck check;
    // Failures are collected rather than ending the test, so one date can break several rules: 31
    // February 1991 fails both februaryDays and leapYearOfFour.
    auto test = [&check](bool fails, DateRule rule) {
        if (fails) {
            check.failedRules.push_back(rule);
        }
    };
    const bool february = month == 2;
    test(day > 31 || day < 1, DateRule::dayRange);
    test(month > 12 || month < 1, DateRule::monthRange);
    test(yearOutOfRange, DateRule::yearRange);
    test(february && day > 29, DateRule::februaryDays);
    test((month == 4 || month == 6 || month == 9 || month == 11) && day > 30,
         DateRule::thirtyDayMonth);
    // Needs the astronomical year, where leap years BC are multiples of 4 too: 5 BC is -4 and has
    // a 29 February.
    test(february && day > 28 && astronomical % 4 != 0, DateRule::leapYearOfFour);
    // 29 February 1900 passes the rule of four and fails only here; 2000 passes both.
    test(february && day > 28 && astronomical % 100 == 0 && astronomical % 400 != 0,
         DateRule::leapYearCentury);
    return check;
}

DateCheck isValidDate(double day, double month, std::int32_t year) {
    // The leap rules get the astronomical year, but the span is tested on the typed one.
    return checkDateRules(day, month, astro::astronomicalYear(year), year < earliestYear);
}

bool isAcceptedJulianDay(double julianDay) {
    return julianDay > 0 && julianDay < 38245309.5;
}

} // namespace vesk::calendar
