// What a site sees of a lunar eclipse with the horizon; see lunar_visibility.hpp.
#include "eclipse_geometry/lunar_visibility.hpp"

#include "astro/numerics.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::eclipse {

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
/// Hours between the looks for a crossing of the horizon: the Moon does not
/// rise and set again within five minutes outside the polar circles' edge.
constexpr double crossingSearchStep = 5.0 / 60.0;
/// Where the halving of a bracketed crossing stops, hours (0.4 ms).
constexpr double crossingSettled = 1e-7;

SeenLunarEvent eventAt(const LunarPolynomials& shadow, const ObservingSite& site,
                       SeenLunarKind kind, LunarEvent contact, double hours) {
    SeenLunarEvent event;
    event.kind = kind;
    event.contact = contact;
    event.hours = hours;
    event.jdTt = shadow.referenceJdTt + hours / 24.0;
    event.jdUt = shadow.utOfHours(hours);
    event.sky = moonInSky(shadow, hours, site);
    event.visible =
        kind != SeenLunarKind::contact ||
        moonIsUp(event.sky.trueAltitude, shadow.moonRadius.value(hours) * degreesPerRadian);
    return event;
}

} // namespace

double moonLimbAboveHorizon(const LunarPolynomials& shadow, const ObservingSite& site,
                            double hours) {
    return moonInSky(shadow, hours, site).trueAltitude +
           shadow.moonRadius.value(hours) * degreesPerRadian + horizonRefraction;
}

const char* lunarEventName(LunarEvent event) {
    switch (event) {
    case LunarEvent::penumbralBegin:
        return "penumbralBegin";
    case LunarEvent::partialBegin:
        return "partialBegin";
    case LunarEvent::totalBegin:
        return "totalBegin";
    case LunarEvent::maximum:
        return "maximum";
    case LunarEvent::totalEnd:
        return "totalEnd";
    case LunarEvent::partialEnd:
        return "partialEnd";
    case LunarEvent::penumbralEnd:
        return "penumbralEnd";
    }
    return "?";
}

bool SeenLunarEclipse::anyVisible() const {
    return std::any_of(events.begin(), events.end(),
                       [](const SeenLunarEvent& e) { return e.visible; });
}

// Looks every five minutes for a change of sign of the limb's height over
// the rising altitude.
std::vector<SeenLunarEvent> moonHorizonCrossings(const LunarPolynomials& shadow,
                                                 const ObservingSite& site, double fromHours,
                                                 double toHours) {
    std::vector<SeenLunarEvent> crossings;
    const auto above = [&](double t) { return moonLimbAboveHorizon(shadow, site, t); };
    for (const astro::SignChange& c :
         astro::signChanges(above, fromHours, toHours, crossingSearchStep, crossingSettled)) {
        crossings.push_back(eventAt(shadow, site,
                                    c.rising ? SeenLunarKind::moonrise : SeenLunarKind::moonset,
                                    LunarEvent::maximum, c.x));
    }
    return crossings;
}

SeenLunarEclipse seenLunarEclipse(const LunarPolynomials& shadow, const ObservingSite& site) {
    SeenLunarEclipse seen;
    seen.circumstances = lunarCircumstances(shadow);
    if (seen.circumstances.contacts.empty()) {
        return seen;
    }
    for (const LunarContact& c : seen.circumstances.contacts) {
        seen.events.push_back(eventAt(shadow, site, SeenLunarKind::contact, c.event, c.hours));
    }
    const double first = seen.events.front().hours, last = seen.events.back().hours;
    for (const SeenLunarEvent& crossing : moonHorizonCrossings(shadow, site, first, last)) {
        seen.events.push_back(crossing);
    }
    std::stable_sort(
        seen.events.begin(), seen.events.end(),
        [](const SeenLunarEvent& a, const SeenLunarEvent& b) { return a.hours < b.hours; });
    return seen;
}

} // namespace vesk::eclipse
