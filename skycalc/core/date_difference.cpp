#include "skycalc/core/date_difference.hpp"

#include "calendar/julian_day.hpp"

namespace vesk::skycalc {

namespace {
double julianDayAtMidnight(calendar::CalendarMoment date) {
    date.hours = 0;
    date.minutes = 0;
    date.seconds = 0;
    calendar::julianDayFromDate(date);
    return date.julianDay;
}
} // namespace

DateDifference dateDifference(const calendar::CalendarMoment& first,
                              const calendar::CalendarMoment& second) {
    DateDifference difference;
    difference.firstJulianDay = julianDayAtMidnight(first);
    difference.secondJulianDay = julianDayAtMidnight(second);
    difference.days = difference.secondJulianDay - difference.firstJulianDay;
    return difference;
}

} // namespace vesk::skycalc
