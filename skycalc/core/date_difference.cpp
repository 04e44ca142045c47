// The days between two dates; see date_difference.hpp.
#include "skycalc/core/date_difference.hpp"

#include "astro/julian_day.hpp"

namespace vesk::skycalc {

DateDifference dateDifference(const astro::CalendarMoment& first,
                              const astro::CalendarMoment& second) {
    DateDifference difference;
    difference.firstJulianDay = astro::julianDayAtMidnight(first);
    difference.secondJulianDay = astro::julianDayAtMidnight(second);
    // Both days are counted at midnight, so they differ by whole days. A second date before the
    // first gives a negative count, which accepted() refuses just as it does 0.
    difference.days = difference.secondJulianDay - difference.firstJulianDay;
    return difference;
}

} // namespace vesk::skycalc
