// The sky as seen from the observing site; see site_view.hpp.
#include "umbrix/core/site_view.hpp"

#include "astro/angles.hpp"
#include "umbrix/core/refraction_table.hpp"
#include "umbrix/core/sky_angles.hpp"

#include <cmath>

namespace vesk::umbrix {

namespace {
/// Earth's polar-to-equatorial axis ratio.
constexpr double axisRatio = 0.99664719;
/// Earth's equatorial radius, metres.
constexpr double equatorialRadiusMetres = 6378140.0;
} // namespace

double apparentSiderealTime(double midnightCenturies, double universalHours, double longitude,
                            double nutationLongitude, double obliquity) {
    const double t0 = midnightCenturies;
    const double revolutions = 0.276919398 + 100.0021359 * t0 + 0.000001075 * t0 * t0;
    const double greenwichHours =
        24.0 * (revolutions - std::trunc(revolutions)) + 1.002737908 * universalHours;
    const double localMean =
        astro::reduceAngleShortPi(astro::degToRadShortPi(15.0 * greenwichHours + longitude));
    return astro::reduceAngleShortPi(localMean + nutationLongitude * std::cos(obliquity));
}

SiteFactors siteParallaxFactors(double latitude, double heightMetres) {
    const double phi = astro::degToRadShortPi(latitude);
    const double u = std::atan(axisRatio * std::tan(phi));
    const double heightRatio = heightMetres / equatorialRadiusMetres;
    SiteFactors site;
    site.rhoSin = axisRatio * std::sin(u) + heightRatio * std::sin(phi);
    site.rhoCos = std::cos(u) + heightRatio * std::cos(phi);
    return site;
}

EquatorialPlace topocentricPlace(EquatorialPlace place, double sinParallax, double siderealTime,
                                 const SiteFactors& site) {
    const double hourAngle = astro::reduceAngleShortPi(siderealTime - place.ra);
    const double cosDec = std::cos(place.dec);
    const double denominator = cosDec - site.rhoCos * sinParallax * std::cos(hourAngle);
    const double dRa = std::atan(-site.rhoCos * sinParallax * std::sin(hourAngle) / denominator);
    EquatorialPlace topo;
    topo.ra = astro::reduceAngleShortPi(place.ra + dRa);
    topo.dec =
        std::atan((std::sin(place.dec) - site.rhoSin * sinParallax) * std::cos(dRa) / denominator);
    return topo;
}

HorizontalPosition horizontalPlace(EquatorialPlace place, double siderealTime, double latitude) {
    const double phi = astro::degToRadShortPi(latitude);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double hourAngle = astro::reduceAngleShortPi(siderealTime - place.ra);
    const double sinH = std::sin(hourAngle);
    const double cosH = std::cos(hourAngle);
    HorizontalPosition position;
    position.azimuth = astro::radToDeg(astro::reduceAngleShortPi(
        astro::fullCircleAngle(sinH, cosH * sinPhi - std::tan(place.dec) * cosPhi) + astro::kPi));
    const double s = sinPhi * std::sin(place.dec) + cosPhi * std::cos(place.dec) * cosH;
    if (1.0 - s * s == 0.0) {
        position.altitude = s > 0.0 ? 90.0 : -90.0;
    } else {
        position.altitude = astro::radToDeg(astro::arcSineShortPi(s));
    }
    return position;
}

double refractedAltitude(double trueAltitude, double temperature, double pressure) {
    double refraction = 0.0;
    if (trueAltitude >= 5.853) {
        const double t = std::tan(astro::degToRadShortPi(90.0 - trueAltitude));
        refraction = 0.0167 * t - 0.000002 * t * t * t;
    } else {
        refraction = lowAltitudeRefraction.front().refraction;
        for (const RefractionStep& step : lowAltitudeRefraction) {
            if (step.altitudeBelow > trueAltitude) {
                refraction = step.refraction;
                break;
            }
        }
    }
    refraction *= pressure * 273.0 / (1013.0 * temperature + 276549.0);
    return trueAltitude + refraction;
}

void computeSiteView(SkyState& state, double midnightCenturies, double universalHours,
                     double longitude, double latitude, double heightMetres, double pressure,
                     double temperature) {
    state.siderealTime = apparentSiderealTime(midnightCenturies, universalHours, longitude,
                                              state.nutationLongitude, state.obliquity);
    const SiteFactors site = siteParallaxFactors(latitude, heightMetres);
    state.siteRhoSin = site.rhoSin;
    state.siteRhoCos = site.rhoCos;

    const EquatorialPlace target = topocentricPlace(
        {state.targetRa, state.targetDec}, state.sinTargetParallax, state.siderealTime, site);
    const EquatorialPlace moon = topocentricPlace({state.moonRa, state.moonDec},
                                                  state.sinMoonParallax, state.siderealTime, site);
    state.targetTopoRa = target.ra;
    state.targetTopoDec = target.dec;
    state.moonTopoRa = moon.ra;
    state.moonTopoDec = moon.dec;

    const HorizontalPosition targetSky = horizontalPlace(target, state.siderealTime, latitude);
    const HorizontalPosition moonSky = horizontalPlace(moon, state.siderealTime, latitude);
    state.targetAzimuth = targetSky.azimuth;
    state.moonAzimuth = moonSky.azimuth;
    state.moonTrueAltitude = moonSky.altitude;
    state.moonAltitude = refractedAltitude(state.moonTrueAltitude, temperature, pressure);
    state.refraction = state.moonAltitude - state.moonTrueAltitude;
    // The target is raised by the Moon's refraction, so the two discs keep
    // their true relative position.
    state.targetAltitude = targetSky.altitude + state.refraction;

    const double moonDistance = 1.0 / state.sinMoonParallax; // Earth radii
    state.moonSemidiameter =
        (15.612477777777778 / moonDistance) *
        (1.0 + std::sin(astro::degToRadShortPi(state.moonAltitude)) / moonDistance);
    state.sunSemidiameter = 959.63 / (3600.0 * state.sunDistance);
}

} // namespace vesk::umbrix
