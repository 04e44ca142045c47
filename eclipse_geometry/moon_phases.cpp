// The main phases of the Moon; see moon_phases.hpp.
#include "eclipse_geometry/moon_phases.hpp"

#include "eclipse_geometry/civil_date.hpp"

#include <cmath>
#include <numbers>

namespace vesk::eclipse {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
/// Days of a mean synodic month (Meeus, 49.1).
constexpr double synodicMonth = 29.530588861;
/// Where the secant method stops, days (a millisecond).
constexpr double settledDays = 1e-8;

/// The apparent ecliptic longitude of a place of date: tan(lambda) =
/// (sin(alpha) cos(eps) + tan(delta) sin(eps)) / cos(alpha) (Meeus, 13.1).
double eclipticLongitude(const ephemeris::Place& p, double obliquity) {
    const double lambda = std::atan2(std::sin(p.rightAscension) * std::cos(obliquity) +
                                         std::tan(p.declination) * std::sin(obliquity),
                                     std::cos(p.rightAscension));
    return lambda < 0 ? lambda + twoPi : lambda;
}

} // namespace

const char* moonPhaseName(MoonPhase phase) {
    switch (phase) {
    case MoonPhase::newMoon:
        return "newMoon";
    case MoonPhase::firstQuarter:
        return "firstQuarter";
    case MoonPhase::fullMoon:
        return "fullMoon";
    case MoonPhase::lastQuarter:
        break;
    }
    return "lastQuarter";
}

double lunarElongation(ephemeris::Ephemeris& ephemeris, double jdTt) {
    const double obliquity = ephemeris.nutation(jdTt).trueObliquity;
    const double d = eclipticLongitude(ephemeris.moonOfDate(jdTt), obliquity) -
                     eclipticLongitude(ephemeris.sunOfDate(jdTt), obliquity);
    return d < 0 ? d + twoPi : d;
}

std::vector<MoonPhaseInstant> moonPhasesOfYear(ephemeris::Ephemeris& ephemeris, int year) {
    std::vector<MoonPhaseInstant> phases;
    // k = 0 is the new moon of 2000 January 6; a year holds about 12.37
    // lunations: a margin of one either side.
    const double first = std::floor((year - 2000) * 12.3685) - 1;
    for (double k = first; k <= first + 15; k += 0.25) {
        const int quarter = static_cast<int>(std::lround((k - std::floor(k)) * 4)) % 4;
        const double target = quarter * twoPi / 4;
        // The elongation's distance from the target, in (-pi, pi].
        const auto off = [&](double jd) {
            return std::remainder(lunarElongation(ephemeris, jd) - target, twoPi);
        };
        double t0 = 2451550.09766 + synodicMonth * k;
        double t1 = t0 + 0.1;
        double f0 = off(t0), f1 = off(t1);
        for (int i = 0; i < 30 && std::fabs(t1 - t0) > settledDays && f1 != f0; ++i) {
            const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
            t0 = t1;
            f0 = f1;
            t1 = t2;
            f1 = off(t1);
        }
        MoonPhaseInstant p;
        p.phase = static_cast<MoonPhase>(quarter);
        p.jdTt = t1;
        p.source = ephemeris.moonOfDate(t1).source;
        p.jdUt = t1 - ephemeris.deltaTSecondsAtTt(t1, p.source) / 86400.0;
        if (civilDateOf(p.jdUt).year == year) {
            phases.push_back(p);
        }
    }
    return phases;
}

} // namespace vesk::eclipse
