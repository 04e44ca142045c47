// What a site sees of a solar eclipse with the horizon; see solar_visibility.hpp.
#include "eclipse_geometry/solar_visibility.hpp"

#include "astro/numerics.hpp"
#include "eclipse_geometry/earth_ellipsoid.hpp"
#include "eclipse_geometry/fundamental_plane.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::eclipse {

namespace {

// Turns a site's contact instants into events that carry times, the Sun's position, a visibility
// flag and the phase, then merges in the horizon crossings that fall among them. The main path is
// seenEclipse: solarLocalCircumstances supplies the instants, eventAt fills in each one from the
// elements, horizonCrossings builds its events the same way, and a sort restores time order. No
// state is kept between calls.
constexpr double radiansPerDegree = std::numbers::pi / 180.0;
/// Hours between the looks for a crossing of the horizon: the Sun does not
/// rise and set again within five minutes outside the polar circles' edge.
constexpr double crossingSearchStep = 5.0 / 60.0;
/// Where the halving of a bracketed crossing stops, hours (0.4 ms).
constexpr double crossingSettled = 1e-7;

SeenEvent eventAt(const BesselianPolynomials& elements, const ObservingSite& site,
                  SeenEventKind kind, double hours) {
    SeenEvent event;
    event.kind = kind;
    event.hours = hours;
    event.jdTt = elements.referenceJdTt + hours / 24.0;
    event.jdUt = elements.utOfHours(hours);
    const SunInSky sky = sunInSky(elements.at(hours), site.latitude * radiansPerDegree,
                                  site.longitude * radiansPerDegree);
    event.sunAltitude = sky.altitude;
    event.sunAzimuth = sky.azimuth;
    // A crossing's instant is found numerically, so its altitude may fall a hair below
    // risingAltitude; deciding by kind keeps rounding from marking it unseen.
    event.visible =
        kind == SeenEventKind::sunrise || kind == SeenEventKind::sunset || sunIsUp(sky.altitude);
    event.phase = phaseAt(elements, site, hours);
    return event;
}

SeenEventKind seenKindOf(SolarEvent event) {
    switch (event) {
    case SolarEvent::partialBegin:
        return SeenEventKind::partialBegin;
    case SolarEvent::centralBegin:
        return SeenEventKind::centralBegin;
    case SolarEvent::maximum:
        return SeenEventKind::maximum;
    case SolarEvent::centralEnd:
        return SeenEventKind::centralEnd;
    case SolarEvent::partialEnd:
        return SeenEventKind::partialEnd;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return SeenEventKind::maximum;
}

} // namespace

double sunAltitudeAt(const BesselianPolynomials& elements, const ObservingSite& site,
                     double hours) {
    // Only latitude and longitude enter here, so the site's height does not shift sunrise or
    // sunset, though it does enter phaseAt.
    return sunInSky(elements.at(hours), site.latitude * radiansPerDegree,
                    site.longitude * radiansPerDegree)
        .altitude;
}

EclipsePhase phaseAt(const BesselianPolynomials& elements, const ObservingSite& site,
                     double hours) {
    const BesselianElements e = elements.at(hours);
    const double latitude = site.latitude * radiansPerDegree;
    const PlanePoint p =
        sitePoint(e, siteRadius(latitude, site.heightMetres), site.longitude * radiansPerDegree);
    const double distance = std::hypot(e.x - p.xi, e.y - p.eta);
    // Both cone radii are taken at the site's own zeta, not on the plane. The umbra's is negative
    // where the Moon's disc is the larger, and the formulas below rely on that sign.
    const double penumbra = e.l1 - p.zeta * e.tanF1;
    const double umbra = e.l2 - p.zeta * e.tanF2;
    EclipsePhase phase;
    // Further out the magnitude formula would turn negative; the default phase of zeros is
    // returned instead.
    if (distance >= penumbra) {
        return phase;
    }
    // With penumbra 0.54, umbra -0.01 and distance 0.275 this gives 0.265 / 0.53 = 0.5. At
    // distance 0 it gives about 1.019, so the value is not capped at 1.
    phase.magnitude = (penumbra - distance) / (penumbra + umbra);
    phase.obscuration = solarObscuration((penumbra + umbra) / 2, (penumbra - umbra) / 2, distance);
    return phase;
}

const char* seenEventName(SeenEventKind kind) {
    switch (kind) {
    case SeenEventKind::partialBegin:
        return "partialBegin";
    case SeenEventKind::centralBegin:
        return "centralBegin";
    case SeenEventKind::maximum:
        return "maximum";
    case SeenEventKind::centralEnd:
        return "centralEnd";
    case SeenEventKind::partialEnd:
        return "partialEnd";
    case SeenEventKind::sunrise:
        return "sunrise";
    case SeenEventKind::sunset:
        return "sunset";
    }
    return "?";
}

bool SeenEclipse::anyVisible() const {
    // Checking the events alone is enough when the Sun is up only between contacts, because the
    // sunrise or sunset then in the list counts as visible. An empty list gives false.
    return std::any_of(events.begin(), events.end(), [](const SeenEvent& e) { return e.visible; });
}

// Returns a copy of the first match, the earliest in a list sorted by time.
std::optional<SeenEvent> SeenEclipse::event(SeenEventKind kind) const {
    for (const SeenEvent& e : events) {
        if (e.kind == kind) {
            return e;
        }
    }
    return std::nullopt;
}

bool SeenEclipse::maximumVisible() const {
    const std::optional<SeenEvent> maximum = event(SeenEventKind::maximum);
    return maximum && maximum->visible;
}

// Looks every five minutes for a change of sign of h - risingAltitude.
std::vector<SeenEvent> horizonCrossings(const BesselianPolynomials& elements,
                                        const ObservingSite& site, double fromHours,
                                        double toHours) {
    std::vector<SeenEvent> crossings;
    // Positive while the Sun counts as up: an altitude of -0.8 gives about +0.03, and -0.9 gives
    // about -0.07.
    const auto above = [&](double t) { return sunAltitudeAt(elements, site, t) - risingAltitude; };
    for (const astro::SignChange& c :
         astro::signChanges(above, fromHours, toHours, crossingSearchStep, crossingSettled)) {
        crossings.push_back(eventAt(
            elements, site, c.rising ? SeenEventKind::sunrise : SeenEventKind::sunset, c.x));
    }
    return crossings;
}

SeenEclipse seenEclipse(const BesselianPolynomials& elements, const ObservingSite& site) {
    SeenEclipse seen;
    seen.local = solarLocalCircumstances(elements, site);
    // Leaves early with no events, since front() and back() below need a non-empty list.
    if (!seen.local.seen()) {
        return seen;
    }
    for (const LocalEvent& e : seen.local.events) {
        seen.events.push_back(eventAt(elements, site, seenKindOf(e.event), e.hours));
    }
    // The magnitude at maximum as the local circumstances give it (the same
    // quantity; kept identical to the digit).
    for (SeenEvent& e : seen.events) {
        if (e.kind == SeenEventKind::maximum) {
            e.phase = {seen.local.magnitude, seen.local.obscuration};
        }
    }
    // Read before the crossings are appended, while the list holds only the local events in time
    // order. If a contact was left out, the search begins or ends at the nearest event present.
    const double first = seen.events.front().hours, last = seen.events.back().hours;
    for (const SeenEvent& crossing : horizonCrossings(elements, site, first, last)) {
        seen.events.push_back(crossing);
    }
    // Stability keeps a contact ahead of a crossing at the same instant, as crossings were
    // appended last.
    std::stable_sort(seen.events.begin(), seen.events.end(),
                     [](const SeenEvent& a, const SeenEvent& b) { return a.hours < b.hours; });
    return seen;
}

} // namespace vesk::eclipse
