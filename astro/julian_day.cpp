// The Julian day and the calendar; see julian_day.hpp.
#include "astro/julian_day.hpp"

#include <cmath>
#include <limits>

namespace vesk::astro {

namespace {
// Constants kept at their single-precision values (30.6, 122.1 and 30.6001
// rounded to 24 bits): with them floor(30.6 * (m + 1)) is exact for m = 3..14
// and the two directions of the conversion agree.
constexpr double monthFactor = 30.600000381469727;
constexpr double yearOffset = 122.0999984741211;
constexpr double monthDivisor = 30.600099563598633;

// First day of the Gregorian calendar as year + month/100 + day/10000.
constexpr double gregorianStart = 1582.1015;
// Julian day number of 15 October 1582.
constexpr double gregorianStartDay = 2299161;

/// A whole astronomical year as a 32-bit integer, held within the years whose
/// typed year fits the type too; NaN (a Julian day that is not a number)
/// gives 0.
std::int32_t astronomicalYearOf(double year) {
    constexpr double least = std::numeric_limits<std::int32_t>::min() + 1.0;
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(year)) {
        return 0;
    }
    return static_cast<std::int32_t>(year < least ? least : (year > most ? most : year));
}
} // namespace

double julianDayOf(const CalendarMoment& moment) {
    const double year = astronomicalYear(moment.year);
    const double dayWithTime =
        moment.day + moment.hours / 24 + moment.minutes / 1440 + moment.seconds / 86400;
    double y = year;
    double m = moment.month;
    if (moment.month <= 2) {
        y = year - 1;
        m = moment.month + 12;
    }
    const double a = std::floor(y / 100);
    double b = 2 - a + std::floor(a / 4);
    if (year + moment.month / 100 + moment.day / 10000 < gregorianStart) {
        b = 0; // Julian calendar
    }
    return std::floor(365.25 * y + 1722519) + std::floor(monthFactor * m + monthFactor) +
           dayWithTime + b - 1524.5;
}

double julianDayAtMidnight(CalendarMoment date) {
    date.hours = 0;
    date.minutes = 0;
    date.seconds = 0;
    return julianDayOf(date);
}

CalendarDay calendarDayFromJulianDay(double julianDay) {
    const double z = std::floor(julianDay + 0.5);
    const double f = julianDay - z + 0.5;
    double a = z;
    if (z >= gregorianStartDay) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - yearOffset) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / monthDivisor);

    CalendarDay day;
    day.dayWithFraction = b - d - std::floor(monthDivisor * e) + f;
    day.month = e < 14 ? e - 1 : e - 13;
    const double astronomical = day.month > 2 ? c - 4716 : c - 4715;
    day.year = typedYear(astronomicalYearOf(astronomical));
    return day;
}

CalendarMoment dateFromJulianDay(double julianDay) {
    const CalendarDay day = calendarDayFromJulianDay(julianDay);
    double hours = (day.dayWithFraction - std::floor(day.dayWithFraction)) * 24;
    const double minutes = (hours - std::floor(hours)) * 60;
    CalendarMoment moment;
    moment.julianDay = julianDay;
    moment.hours = std::floor(hours);
    moment.seconds = std::floor((minutes - std::floor(minutes)) * 60);
    moment.minutes = std::floor(minutes);
    moment.month = day.month;
    moment.year = day.year;
    moment.day = std::floor(day.dayWithFraction);
    return moment;
}

CalendarDate calendarFromJde(double julianDay) {
    const double c = julianDay + 0.5;
    const double z = std::trunc(c);
    const double f = c - z;

    double a = z;
    if (z >= 2299161.0) {
        const double alpha = std::trunc((z - 1867216.25) / 36524.25);
        a = z + 1.0 + alpha - std::trunc(alpha / 4.0);
    }
    const double b = a + 1524.0;
    const double cc = std::trunc((b - 122.1) / 365.25);
    const double d = std::trunc(365.25 * cc);
    const double e = std::trunc((b - d) / 30.6001);

    const double dayWithFraction = b - d - std::trunc(30.6001 * e) + f;
    const double month = std::trunc(e < 13.5 ? e - 1.0 : e - 13.0);
    const double year = month > 2.5 ? cc - 4716.0 : cc - 4715.0;
    const double day = std::trunc(dayWithFraction);

    CalendarDate date;
    date.day = static_cast<float>(day);
    date.hour = static_cast<float>((dayWithFraction - day) * 24.0);
    date.month = static_cast<float>(month);
    date.year = static_cast<float>(year);
    return date;
}

} // namespace vesk::astro
