// Local circumstances of an eclipse; see local_circumstances.hpp.
#include "umbrix/core/local_circumstances.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "astro/numerics.hpp"
#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/site_view.hpp"
#include "umbrix/core/sky_state.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vesk::umbrix {

namespace {

/// Step of the scans that bracket the maximum and the contacts, days (5 min).
constexpr double scanStep = 5.0 / 1440.0;
/// Half-width of the span searched round the listed greatest eclipse, days:
/// the longest partial phase seen from one site and the longest penumbral
/// eclipse last under 4 h either side of the listed instant.
constexpr double searchHalfSpan = 0.25;
/// Width of the bracket where a root or the maximum is left, days (0.009 s).
constexpr double instantTolerance = 1e-7;

// The Earth's shadow on the plane through the Moon, Earth radii, as the
// eclipse search and the sky view use it: penumbra 1.2847 + u, umbra
// 0.7404 - u, and the Moon's own radius 0.2725 (so that the contact
// distances are the search's limits 1.5572 + u and 1.0129 - u).
constexpr double penumbraBase = 1.2847;
constexpr double umbraBase = 0.7404;
constexpr double moonRadiusEarthRadii = 0.2725;

using Function = astro::RealFunction;

/// Great-circle distance of two places (radians) in degrees, by the
/// haversine formula (R. W. Sinnott, Sky & Telescope 68, 1984).
double arcBetween(double ra1, double dec1, double ra2, double dec2) {
    const double a = std::sin((dec2 - dec1) / 2);
    const double b = std::sin((ra2 - ra1) / 2);
    const double h = std::min(1.0, a * a + std::cos(dec1) * std::cos(dec2) * b * b);
    return astro::radToDeg(2 * std::asin(std::sqrt(h)));
}

/// The site's sky at jde (T.D.T.) with the contacts' air; lunar makes the
/// target the shadow centre.
SkyState skyAt(double jde, bool lunar, double deltaTDays, const ObservingSite& site) {
    SkyState sky;
    computeGeocentric(sky, jde, lunar);
    const double ut = jde - deltaTDays;
    const double midnight = std::floor(ut + 0.5) - 0.5;
    computeSiteView(sky, midnightCenturies(midnight), (ut - midnight) * 24.0, site.longitude,
                    site.latitude, site.heightMetres, contactPressure, contactTemperature);
    return sky;
}

/// Adds the pair of contacts where f < 0 round the maximum at tMax, when
/// f(tMax) < 0.
void addContactPair(std::vector<LocalContact>& events, const Function& f, double tMax, double low,
                    double high, ContactEvent begin, ContactEvent end) {
    if (f(tMax) >= 0) {
        return;
    }
    if (const auto t = astro::scannedCrossing(f, tMax, -scanStep, low, instantTolerance)) {
        events.push_back({begin, *t});
    }
    if (const auto t = astro::scannedCrossing(f, tMax, scanStep, high, instantTolerance)) {
        events.push_back({end, *t});
    }
}

void sortByTime(std::vector<LocalContact>& events) {
    std::sort(events.begin(), events.end(),
              [](const LocalContact& a, const LocalContact& b) { return a.jde < b.jde; });
}

} // namespace

const char* contactEventName(ContactEvent event) {
    switch (event) {
    case ContactEvent::penumbralBegin:
        return "penumbralBegin";
    case ContactEvent::partialBegin:
        return "partialBegin";
    case ContactEvent::totalBegin:
        return "totalBegin";
    case ContactEvent::centralBegin:
        return "centralBegin";
    case ContactEvent::maximum:
        return "maximum";
    case ContactEvent::centralEnd:
        return "centralEnd";
    case ContactEvent::totalEnd:
        return "totalEnd";
    case ContactEvent::partialEnd:
        return "partialEnd";
    case ContactEvent::penumbralEnd:
        return "penumbralEnd";
    }
    return "";
}

UniversalDate universalDateOf(double universalJd) {
    const double midnight = std::floor(universalJd + 0.5) - 0.5;
    // A quarter day after midnight keeps the date clear of the rounding of
    // the calendar routine's single-precision hour.
    const astro::CalendarDate date = astro::calendarFromJde(midnight + 0.25);
    UniversalDate result;
    result.year = static_cast<int>(date.year);
    result.month = static_cast<int>(date.month);
    result.day = static_cast<int>(date.day);
    result.hour = std::clamp((universalJd - midnight) * 24.0, 0.0, std::nextafter(24.0, 0.0));
    return result;
}

// Magnitude of a local eclipse: Explanatory Supplement to the Astronomical
// Ephemeris (1961), ch. 9, the fraction of the Sun's diameter covered.
double solarMagnitude(double sunRadius, double moonRadius, double distance) {
    return std::max(0.0, (sunRadius + moonRadius - distance) / (2 * sunRadius));
}

// Area of the lens of two overlapping circles (E. W. Weisstein, "Circle-Circle
// Intersection", MathWorld).
double solarObscuration(double sunRadius, double moonRadius, double distance) {
    const double s = sunRadius, m = moonRadius, d = distance;
    if (d >= s + m) {
        return 0.0;
    }
    if (d <= m - s) {
        return 1.0; // the Moon covers the whole Sun
    }
    if (d <= s - m) {
        return (m * m) / (s * s); // the whole Moon on the Sun
    }
    const double cosSun = std::clamp((d * d + s * s - m * m) / (2 * d * s), -1.0, 1.0);
    const double cosMoon = std::clamp((d * d + m * m - s * s) / (2 * d * m), -1.0, 1.0);
    const double k =
        std::sqrt(std::max(0.0, (-d + s + m) * (d + s - m) * (d - s + m) * (d + s + m)));
    const double lens = s * s * std::acos(cosSun) + m * m * std::acos(cosMoon) - k / 2;
    return std::clamp(lens / (astro::kPi * s * s), 0.0, 1.0);
}

DiscPair solarDiscsAt(double jde, double deltaTDays, const ObservingSite& site) {
    const SkyState sky = skyAt(jde, false, deltaTDays, site);
    DiscPair discs;
    discs.separation =
        arcBetween(sky.targetTopoRa, sky.targetTopoDec, sky.moonTopoRa, sky.moonTopoDec);
    discs.sunRadius = sky.sunSemidiameter;
    discs.moonRadius = sky.moonSemidiameter;
    return discs;
}

// Angular separation over the parallax: the distance on the plane through the
// Moon (J. Meeus, Astronomical Algorithms, ch. 54, the quantities of the
// lunar eclipse).
double shadowAxisDistance(double jde) {
    SkyState sky;
    computeGeocentric(sky, jde, true);
    const double arc =
        astro::degToRad(arcBetween(sky.targetRa, sky.targetDec, sky.moonRa, sky.moonDec));
    return std::sin(arc) / sky.sinMoonParallax;
}

// Contacts as the roots of the topocentric separation less the sum (outer)
// or the difference (inner) of the semidiameters (J. Meeus, Astronomical
// Algorithms, 2nd ed., ch. 40 for the topocentric places).
std::vector<LocalContact> solarContacts(double eclipseJde, double deltaTDays,
                                        const ObservingSite& site) {
    const double low = eclipseJde - searchHalfSpan;
    const double high = eclipseJde + searchHalfSpan;
    const Function separation = [&](double t) {
        return solarDiscsAt(t, deltaTDays, site).separation;
    };
    const Function outerGap = [&](double t) {
        const DiscPair p = solarDiscsAt(t, deltaTDays, site);
        return p.separation - (p.sunRadius + p.moonRadius);
    };
    const Function innerGap = [&](double t) {
        const DiscPair p = solarDiscsAt(t, deltaTDays, site);
        return p.separation - std::fabs(p.moonRadius - p.sunRadius);
    };

    std::vector<LocalContact> events;
    const double tMax = astro::scannedMinimum(separation, low, high, scanStep, instantTolerance);
    if (outerGap(tMax) >= 0) {
        return events; // the Moon never touches the Sun from this site
    }
    events.push_back({ContactEvent::maximum, tMax});
    addContactPair(events, outerGap, tMax, low, high, ContactEvent::partialBegin,
                   ContactEvent::partialEnd);
    addContactPair(events, innerGap, tMax, low, high, ContactEvent::centralBegin,
                   ContactEvent::centralEnd);
    sortByTime(events);

    for (LocalContact& c : events) {
        const SkyState sky = skyAt(c.jde, false, deltaTDays, site);
        c.universalJd = c.jde - deltaTDays;
        c.azimuth = sky.targetAzimuth;
        // The sky state raises the Sun by the Moon's refraction; the Sun's
        // own refraction is that of its true altitude.
        const double trueAltitude = sky.targetAltitude - sky.refraction;
        c.altitude = refractedAltitude(trueAltitude, contactTemperature, contactPressure);
        if (c.event == ContactEvent::maximum) {
            const double d =
                arcBetween(sky.targetTopoRa, sky.targetTopoDec, sky.moonTopoRa, sky.moonTopoDec);
            c.hasMagnitude = true;
            c.magnitude = solarMagnitude(sky.sunSemidiameter, sky.moonSemidiameter, d);
            c.obscuration = solarObscuration(sky.sunSemidiameter, sky.moonSemidiameter, d);
        }
    }
    return events;
}

// Contacts as the roots of the Moon's distance from the shadow axis less the
// shadow radius plus or minus the Moon's (J. Meeus, Astronomical Algorithms,
// 2nd ed., ch. 54).
std::vector<LocalContact> lunarContacts(double eclipseJde, double u, double deltaTDays,
                                        const ObservingSite& site) {
    const double low = eclipseJde - searchHalfSpan;
    const double high = eclipseJde + searchHalfSpan;
    const Function distance = [](double t) { return shadowAxisDistance(t); };
    const auto gapTo = [&](double limit) {
        return Function([limit](double t) { return shadowAxisDistance(t) - limit; });
    };

    std::vector<LocalContact> events;
    const double tMax = astro::scannedMinimum(distance, low, high, scanStep, instantTolerance);
    const double penumbraContact = penumbraBase + u + moonRadiusEarthRadii;
    if (distance(tMax) >= penumbraContact) {
        return events; // the Moon misses the penumbra
    }
    events.push_back({ContactEvent::maximum, tMax});
    addContactPair(events, gapTo(penumbraContact), tMax, low, high, ContactEvent::penumbralBegin,
                   ContactEvent::penumbralEnd);
    addContactPair(events, gapTo(umbraBase - u + moonRadiusEarthRadii), tMax, low, high,
                   ContactEvent::partialBegin, ContactEvent::partialEnd);
    addContactPair(events, gapTo(umbraBase - u - moonRadiusEarthRadii), tMax, low, high,
                   ContactEvent::totalBegin, ContactEvent::totalEnd);
    sortByTime(events);

    for (LocalContact& c : events) {
        const SkyState sky = skyAt(c.jde, true, deltaTDays, site);
        c.universalJd = c.jde - deltaTDays;
        c.azimuth = sky.moonAzimuth;
        c.altitude = sky.moonAltitude;
    }
    return events;
}

std::vector<LocalContact> localCircumstances(const EclipseRecord& eclipse, bool lunar,
                                             double deltaTDays, const ObservingSite& site) {
    if (lunar) {
        return lunarContacts(eclipse.jde, eclipse.u, deltaTDays, site);
    }
    return solarContacts(eclipse.jde, deltaTDays, site);
}

} // namespace vesk::umbrix
