// crescent's calendar: Julian days of dates and back, days of a month; see
// month_calendar.hpp.
#include "crescent/core/month_calendar.hpp"

#include "astro/dates.hpp"
#include "astro/julian_day.hpp"

#include <cmath>

namespace vesk::crescent {

namespace {
// A minute above this shows as the next whole minute.
constexpr double lastShownMinute = 59.95;
// Five seconds, in days.
constexpr double carryStep = 5.789e-5;
constexpr double minutesPerDay = 1440;
} // namespace

double jdFromCalendar(std::int32_t year, int month, int day) {
    astro::CalendarMoment moment;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    return astro::julianDayOf(moment);
}

CalendarInstant calendarFromJd(double jd) {
    while (true) {
        const astro::CalendarDay day = astro::calendarDayFromJulianDay(jd);
        const double hours = (day.dayWithFraction - std::floor(day.dayWithFraction)) * 24;
        const double minutes = (hours - std::floor(hours)) * 60;
        if (minutes > lastShownMinute) {
            jd += carryStep;
            continue;
        }
        CalendarInstant instant;
        instant.year = day.year;
        instant.month = static_cast<int>(day.month);
        instant.day = static_cast<int>(std::floor(day.dayWithFraction));
        instant.hour = static_cast<int>(std::floor(hours));
        instant.minute = minutes;
        return instant;
    }
}

CalendarInstant nearestMinuteInstant(double jd) {
    // Whole minutes since 0h of the day before Julian day 0; the Julian day
    // counts from noon, so jd + 0.5 counts from midnight.
    const double minutes = std::floor((jd + 0.5) * minutesPerDay + 0.5);
    const double dayNumber = std::floor(minutes / minutesPerDay);
    const int minuteOfDay = static_cast<int>(minutes - dayNumber * minutesPerDay);
    // The date of that midnight, read at 1h so that no rounding of the
    // conversion can fall back into the day before.
    const double midnight = dayNumber - 0.5;
    const astro::CalendarDay day = astro::calendarDayFromJulianDay(midnight + 1.0 / 24);
    CalendarInstant instant;
    instant.year = day.year;
    instant.month = static_cast<int>(day.month);
    instant.day = static_cast<int>(std::floor(day.dayWithFraction));
    instant.hour = minuteOfDay / 60;
    instant.minute = minuteOfDay % 60;
    return instant;
}

int daysInMonth(int month, std::int32_t year) {
    if (month == 2) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return leap ? 29 : 28;
    }
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

calendar::DateCheck validateMonthYear(int month, std::int32_t year) {
    return calendar::checkDateRules(1, month, year, year > lastPhaseYear || year < firstPhaseYear);
}

} // namespace vesk::crescent
