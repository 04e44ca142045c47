// Values derived from the circumstances form; see circumstances.hpp.
#include "umbrix/core/circumstances.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "astro/time_zone.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::umbrix {

// Julian days begin at noon, so a midnight has the fraction .5: 2451545.0 and 2451544.75 both give
// 2451544.5 with dayStep 0.
double midnightJd(double jde, int dayStep) {
    const double whole = std::trunc(jde);
    const double midnight = jde - whole >= 0.5 ? whole + 0.5 : whole - 0.5;
    return midnight + dayStep;
}

double midnightCenturies(double midnight) {
    return astro::julianCenturiesSince1900(midnight);
}

double zoneOffset(double longitude) {
    return astro::timeZoneHours(longitude);
}

// The result is left unreduced, so 1h local in zone +2 gives -1, which momentJde correctly places
// on the day before.
double universalHours(double localHour, double localMinutes, double zoneHours) {
    return localMinutes / 60.0 + localHour - zoneHours;
}

double momentJde(double midnight, double universalHours, double deltaTDays) {
    return midnight + universalHours / 24.0 + deltaTDays;
}

double horizonDip(double heightMetres) {
    // Without this case the negated root would give -0.0 at sea level. Heights must not be
    // negative, or the root is NaN.
    if (heightMetres == 0.0) {
        return 0.0;
    }
    return -std::sqrt(heightMetres / 100.0) * 19.3 / 60.0;
}

// The midnight and the universal time are filled first because the later steps read them from
// moment. Of the input, latitude, pressure and temperature play no part here.
CircumstanceMoment deriveMoment(const CircumstanceInput& input, double jde, int dayStep,
                                double deltaTDays) {
    CircumstanceMoment moment;
    moment.midnightJd = midnightJd(jde, dayStep);
    moment.midnightCenturies = midnightCenturies(moment.midnightJd);
    moment.zoneOffset = zoneOffset(input.longitude);
    moment.universalHours = universalHours(input.localHour, input.localMinutes, moment.zoneOffset);
    moment.momentJde = momentJde(moment.midnightJd, moment.universalHours, deltaTDays);
    moment.horizonDip = horizonDip(input.heightMetres);
    return moment;
}

LunarPhaseTimes totalLunarPhaseTimes(double hourTdt, double u, double gamma,
                                     double moonMeanAnomaly) {
    const double speed = 0.5458 + 0.0400 * std::cos(moonMeanAnomaly);
    const auto semiDuration = [&](double radius) {
        // Half the chord the Moon's path cuts in a circle of size radius - u, at distance gamma
        // from its centre. With u and gamma 0 and a speed of 0.5458, the partial phase gives
        // 1.0129 / 0.5458, about 1.86 hours.
        const double square = (radius - u) * (radius - u) - gamma * gamma;
        return std::sqrt(std::max(square, 0.0)) / speed;
    };
    const double partial = semiDuration(1.0129);
    const double total = semiDuration(0.4679);
    LunarPhaseTimes times;
    // Each time is reduced separately, so an eclipse spanning midnight can have an end smaller
    // than its begin.
    times.partialBegin = astro::reduceHours(hourTdt - partial);
    times.partialEnd = astro::reduceHours(hourTdt + partial);
    times.totalBegin = astro::reduceHours(hourTdt - total);
    times.totalEnd = astro::reduceHours(hourTdt + total);
    return times;
}

} // namespace vesk::umbrix
