// The civil date and hour of a Julian day; see civil_date.hpp.
#include "eclipse_geometry/civil_date.hpp"

#include "astro/dates.hpp"
#include "astro/julian_day.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::eclipse {

CivilDate civilDateOf(double jd) {
    // The calendar day by astro's floor rule, its fraction of a day as hours.
    const astro::CalendarDay day = astro::calendarDayFromJulianDay(jd);
    const double wholeDay = std::floor(day.dayWithFraction);
    CivilDate date;
    date.year = astro::astronomicalYear(day.year);
    date.month = static_cast<int>(day.month);
    date.day = static_cast<int>(wholeDay);
    date.hour = std::clamp((day.dayWithFraction - wholeDay) * 24.0, 0.0, std::nextafter(24.0, 0.0));
    return date;
}

} // namespace vesk::eclipse
