// The sky as seen from the observing site; see site_view.hpp.
#include "umbrix/core/site_view.hpp"

#include "astro/angles.hpp"
#include "astro/horizontal.hpp"
#include "astro/sidereal_time.hpp"
#include "umbrix/core/refraction_table.hpp"

#include <cmath>

namespace vesk::umbrix {

namespace {
/// Earth's polar-to-equatorial axis ratio.
constexpr double axisRatio = 0.99664719;
/// Earth's equatorial radius, metres.
constexpr double equatorialRadiusMetres = 6378140.0;
} // namespace

SiteFactors siteParallaxFactors(double latitude, double heightMetres) {
    const double phi = astro::degToRadShortPi(latitude);
    // u is the latitude reduced for the flattening of the ellipsoid. The height is added along the
    // true vertical, hence phi and not u in the height terms below. At latitude 0 and height 0 the
    // factors come to rhoSin 0 and rhoCos 1.
    const double u = std::atan(axisRatio * std::tan(phi));
    const double heightRatio = heightMetres / equatorialRadiusMetres;
    SiteFactors site;
    site.rhoSin = axisRatio * std::sin(u) + heightRatio * std::sin(phi);
    site.rhoCos = std::cos(u) + heightRatio * std::cos(phi);
    return site;
}

astro::EquatorialPlaceRadians topocentricPlace(astro::EquatorialPlaceRadians place,
                                               double sinParallax, double siderealTime,
                                               const SiteFactors& site) {
    const double hourAngle = astro::reduceAngleShortPi(siderealTime - place.ra);
    const double cosDec = std::cos(place.dec);
    const double denominator = cosDec - site.rhoCos * sinParallax * std::cos(hourAngle);
    // The one-argument arctangent needs a positive denominator, which holds while cosDec exceeds
    // rhoCos * sinParallax, that is for bodies well away from the celestial poles. On the meridian
    // the hour angle is 0 and so is the shift.
    const double dRa = std::atan(-site.rhoCos * sinParallax * std::sin(hourAngle) / denominator);
    astro::EquatorialPlaceRadians topo;
    topo.ra = astro::reduceAngleShortPi(place.ra + dRa);
    // Uses the dRa and denominator found above. With sinParallax 0 the shift vanishes and the
    // declination comes back unchanged.
    topo.dec =
        std::atan((std::sin(place.dec) - site.rhoSin * sinParallax) * std::cos(dRa) / denominator);
    return topo;
}

double refractedAltitude(double trueAltitude, double temperature, double pressure) {
    double refraction = 0.0;
    if (trueAltitude >= 5.853) {
        const double t = std::tan(astro::degToRadShortPi(90.0 - trueAltitude));
        refraction = 0.0167 * t - 0.000002 * t * t * t;
    } else {
        refraction = lowAltitudeRefraction.front().refraction;
        // The bounds increase, so the first one above the altitude marks the right step. The
        // comparison is strict: an altitude equal to a bound takes the next row.
        for (const RefractionStep& step : lowAltitudeRefraction) {
            if (step.altitudeBelow > trueAltitude) {
                refraction = step.refraction;
                break;
            }
        }
    }
    // 276549 is 1013 * 273, so the factor is exactly 1 at 1013 mb and 0 degrees. At 10 degrees it
    // is 276549 / 286679, about 0.965, which brings the 0.0167 degrees found at altitude 45 down
    // to about 0.0161.
    refraction *= pressure * 273.0 / (1013.0 * temperature + 276549.0);
    return trueAltitude + refraction;
}

void computeSiteView(SkyState& state, double midnightCenturies, double universalHours,
                     double longitude, double latitude, double heightMetres, double pressure,
                     double temperature) {
    // The nutation, obliquity and geocentric places in state must already be filled. Sidereal time
    // comes first because both topocentric places and both horizontal places below depend on it.
    state.siderealTime = astro::localApparentSiderealTime(
        midnightCenturies, universalHours, longitude, state.nutationLongitude, state.obliquity);
    const SiteFactors site = siteParallaxFactors(latitude, heightMetres);
    state.siteRhoSin = site.rhoSin;
    state.siteRhoCos = site.rhoCos;

    const astro::EquatorialPlaceRadians target = topocentricPlace(
        {state.targetRa, state.targetDec}, state.sinTargetParallax, state.siderealTime, site);
    const astro::EquatorialPlaceRadians moon = topocentricPlace(
        {state.moonRa, state.moonDec}, state.sinMoonParallax, state.siderealTime, site);
    state.targetTopoRa = target.ra;
    state.targetTopoDec = target.dec;
    state.moonTopoRa = moon.ra;
    state.moonTopoDec = moon.dec;

    const astro::HorizontalPlace targetSky =
        astro::equatorialToHorizontalShortPi(target, state.siderealTime, latitude);
    const astro::HorizontalPlace moonSky =
        astro::equatorialToHorizontalShortPi(moon, state.siderealTime, latitude);
    state.targetAzimuth = targetSky.azimuth;
    state.moonAzimuth = moonSky.azimuth;
    state.moonTrueAltitude = moonSky.altitude;
    state.moonAltitude = refractedAltitude(state.moonTrueAltitude, temperature, pressure);
    state.refraction = state.moonAltitude - state.moonTrueAltitude;
    // The target is raised by the Moon's refraction, so the two discs keep
    // their true relative position.
    state.targetAltitude = targetSky.altitude + state.refraction;

    // Needs a nonzero sinMoonParallax; a sine of 1/60 gives a distance of 60.
    const double moonDistance = 1.0 / state.sinMoonParallax; // Earth radii
    // The second factor enlarges the disc as the Moon climbs, since the site is then nearer to it.
    // At distance 60 the semidiameter is about 0.2602 degrees on the horizon and 0.2645 overhead.
    state.moonSemidiameter =
        (15.612477777777778 / moonDistance) *
        (1.0 + std::sin(astro::degToRadShortPi(state.moonAltitude)) / moonDistance);
    // 959.63 is in arcseconds at unit distance and 3600 turns it into degrees, so a sunDistance of
    // 1 gives about 0.2666.
    state.sunSemidiameter = 959.63 / (3600.0 * state.sunDistance);
}

} // namespace vesk::umbrix
