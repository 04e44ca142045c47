#include "skycalc/core/date_difference.hpp"

#include "calendar/julian_day.hpp"

namespace vesk::skycalc {

DateDifference dateDifference(const calendar::CalendarMoment& first,
                              const calendar::CalendarMoment& second) {
    DateDifference difference;
    difference.firstJulianDay = calendar::julianDayAtMidnight(first);
    difference.secondJulianDay = calendar::julianDayAtMidnight(second);
    difference.days = difference.secondJulianDay - difference.firstJulianDay;
    return difference;
}

} // namespace vesk::skycalc
