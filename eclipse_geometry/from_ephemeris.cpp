// Eclipses from the ephemeris module; see from_ephemeris.hpp.
#include "eclipse_geometry/from_ephemeris.hpp"
#include "astro/sidereal_time.hpp"

#include <cmath>

namespace vesk::eclipse {

namespace {

/// How far from the instant asked for greatest eclipse may lie, hours.
constexpr double searchWindowHours = 6.0;

/// The whole hour (Julian day) nearest jd.
double wholeHour(double jd) {
    // Rounds hours counted from midnight, as Julian days begin at noon: 2451545.03 is 12h 43m and
    // goes to 13h, 2451545.0417.
    return std::round((jd - 0.5) * 24.0) / 24.0 + 0.5;
}

} // namespace

SunMoonPlaces placesFromEphemeris(ephemeris::Ephemeris& ephemeris, double jdTt,
                                  double deltaTSeconds, ephemeris::Source& source) {
    const ephemeris::Place sun = ephemeris.sunOfDate(jdTt);
    const ephemeris::Place moon = ephemeris.moonOfDate(jdTt);
    const ephemeris::Nutation nutation = ephemeris.nutation(jdTt);
    // `source` is read as well as written: it carries the result of earlier calls, so after a
    // whole fit it stands for the lesser source met at all the instants, not for the last one.
    source = ephemeris::lesserOf(source, ephemeris::lesserOf(sun.source, moon.source));
    SunMoonPlaces p;
    p.sunRightAscension = sun.rightAscension;
    p.sunDeclination = sun.declination;
    p.sunDistanceAu = sun.distanceAu;
    p.moonRightAscension = moon.rightAscension;
    p.moonDeclination = moon.declination;
    p.moonDistanceAu = moon.distanceAu;
    // The first argument is the instant in U.T., got by taking Delta T off, the second the same
    // instant in T.T.; swapping them would turn the sidereal time by the Earth's rotation during
    // Delta T.
    p.siderealTime = astro::greenwichApparentSiderealTimeIau2006(
        jdTt - deltaTSeconds / 86400.0, jdTt, nutation.longitude, nutation.meanObliquity);
    return p;
}

// Returns elements only when greatest eclipse rounds to the very hour they were fitted around, so
// the reference hour and the eclipse agree. Nothing comes back for a guess that isn't finite, for
// greatest eclipse outside the search window, or when four fits don't settle.
std::optional<SolarElements> solarElementsNear(ephemeris::Ephemeris& ephemeris, double jdTtGuess,
                                               std::optional<double> deltaTSeconds) {
    if (!std::isfinite(jdTtGuess)) {
        return std::nullopt;
    }
    double centre = wholeHour(jdTtGuess);
    // Greatest eclipse settles the reference hour; a guess far from it
    // moves the span there and fits again. The library's ΔT is that of the
    // reference hour (it changes by a millisecond in a day).
    for (int fit = 0; fit < 4; ++fit) {
        // Made anew for each fit, so a source met around an abandoned centre doesn't count in the
        // result.
        SolarElements s;
        const ephemeris::Source firstSource = ephemeris.moonOfDate(centre).source;
        // A Delta T given by the caller wins; otherwise it is looked up again for each new centre.
        const double dT =
            deltaTSeconds ? *deltaTSeconds : ephemeris.deltaTSecondsAtTt(centre, firstSource);
        const PlacesAt placesAt = [&](double jdTt) {
            return placesFromEphemeris(ephemeris, jdTt, dT, s.source);
        };
        s.elements = fitBesselianElements(placesAt, centre, elementsHalfSpanHours, dT);
        const std::optional<double> t = greatestEclipseHours(s.elements);
        if (!t) {
            // No minimum within the span: try where the axis moves toward.
            const BesselianElements e = s.elements.at(0);
            // Half the rate of x² + y²: positive means the axis is already receding, so the
            // minimum lies earlier and the centre steps back by half a span. With x = 0.5, xDot =
            // 0.4 and y = 0, f is 0.2 and the step is backward.
            const double f = e.x * e.xDot + e.y * e.yDot;
            centre = wholeHour(centre + (f > 0 ? -1 : 1) * elementsHalfSpanHours / 24.0);
            // Wider than the window by half a span, since a centre just outside the window can
            // still have greatest eclipse inside it.
            if (std::fabs(centre - jdTtGuess) * 24.0 > searchWindowHours + elementsHalfSpanHours) {
                return std::nullopt;
            }
            continue;
        }
        s.greatestJdTt = centre + *t / 24.0;
        // Measured from the original guess, not from the moved centre, so repeated shifts can't
        // drift to another eclipse.
        if (std::fabs(s.greatestJdTt - jdTtGuess) * 24.0 > searchWindowHours) {
            return std::nullopt;
        }
        // With t = 0.3 h the centre stands; with t = 0.7 h the next hour is nearer and the fit is
        // repeated there.
        if (wholeHour(s.greatestJdTt) == centre) {
            return s;
        }
        centre = wholeHour(s.greatestJdTt);
    }
    return std::nullopt;
}

// Settles the reference hour by the same loop as solarElementsNear, with the shadow fit and its
// greatest instant in place of the solar ones; a change to the search rules belongs in both.
std::optional<LunarElements> lunarElementsNear(ephemeris::Ephemeris& ephemeris, double jdTtGuess,
                                               std::optional<double> deltaTSeconds) {
    if (!std::isfinite(jdTtGuess)) {
        return std::nullopt;
    }
    double centre = wholeHour(jdTtGuess);
    for (int fit = 0; fit < 4; ++fit) {
        LunarElements l;
        const ephemeris::Source firstSource = ephemeris.moonOfDate(centre).source;
        const double dT =
            deltaTSeconds ? *deltaTSeconds : ephemeris.deltaTSecondsAtTt(centre, firstSource);
        const PlacesAt placesAt = [&](double jdTt) {
            return placesFromEphemeris(ephemeris, jdTt, dT, l.source);
        };
        l.shadow = fitLunarShadow(placesAt, centre, elementsHalfSpanHours, dT);
        const std::optional<double> t = lunarGreatestHours(l.shadow);
        if (!t) {
            // No maximum within the span: try where the Moon moves toward.
            const double f =
                l.shadow.x.value(0) * l.shadow.x.rate(0) + l.shadow.y.value(0) * l.shadow.y.rate(0);
            // A positive f means x² + y² is growing at the centre, so the search goes back half a
            // span, otherwise forward.
            centre = wholeHour(centre + (f > 0 ? -1 : 1) * elementsHalfSpanHours / 24.0);
            if (std::fabs(centre - jdTtGuess) * 24.0 > searchWindowHours + elementsHalfSpanHours) {
                return std::nullopt;
            }
            continue;
        }
        l.greatestJdTt = centre + *t / 24.0;
        if (std::fabs(l.greatestJdTt - jdTtGuess) * 24.0 > searchWindowHours) {
            return std::nullopt;
        }
        if (wholeHour(l.greatestJdTt) == centre) {
            return l;
        }
        centre = wholeHour(l.greatestJdTt);
    }
    return std::nullopt;
}

// Gives nothing either when no eclipse settles near the request's instant or when the elements
// yield no path.
std::optional<ComputedPath> computePath(ephemeris::Ephemeris& ephemeris, const PathRequest& request,
                                        std::optional<double> deltaTSeconds) {
    const std::optional<SolarElements> elements =
        solarElementsNear(ephemeris, requestJdTt(request), deltaTSeconds);
    if (!elements) {
        return std::nullopt;
    }
    std::optional<EclipsePath> path = solarPath(elements->elements, request);
    if (!path) {
        return std::nullopt;
    }
    // Names the lesser source gathered during the accepted fit.
    path->ephemeris = ephemeris::sourceName(elements->source);
    return ComputedPath{*elements, *path};
}

} // namespace vesk::eclipse
