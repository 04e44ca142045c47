// The eclipse search of umbrix; see eclipse_search.hpp.
#include "umbrix/core/eclipse_search.hpp"

#include <cmath>
#include <limits>

#include "astro/angles.hpp"
#include "astro/delta_t.hpp"

namespace vesk::umbrix {

namespace {

// Limits of the classification, Earth radii.
constexpr double centralLimit = 0.9972; // |gamma| below: the shadow axis meets the Earth
constexpr double eclipseLimit = 1.5432; // |gamma| above this + u: no eclipse (both bodies)
constexpr double hybridUpperU = 0.0047; // u above: annular all along the path
constexpr double solarMagnitudeDiv =
    0.546; // solar magnitude = (limit + u - |gamma|) / (0.546 + 2u)
constexpr double lunarMagnitudeDiv = 0.545;
constexpr double umbralLimit = 1.0129;
constexpr double penumbralLimit = 1.5572;
// Lunations with sin F above this are too far from the ascending node side.
constexpr double nodeSineLimit = 0.36;

/// Round to the nearest whole number, halves to the even neighbour, held
/// within the 16-bit range (NaN gives 0).
std::int16_t nearestInteger(double x) {
    const double r = std::nearbyint(x);
    if (std::isnan(r)) {
        return 0;
    }
    constexpr double least = std::numeric_limits<std::int16_t>::min();
    constexpr double most = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r < least ? least : (r > most ? most : r));
}

/// Time of greatest eclipse (JDE, dynamical time) of lunation k, from the mean
/// phase and the periodic terms in the anomalies and latitude argument (radians).
double greatestEclipseJde(double k, double t, double m, double mPrime, double f) {
    const double a = astro::degToRadShortPi(166.56 + 132.87 * t - 0.009173 * t * t);
    double j = 0.75933 + 29.53058868 * k + 0.0001178 * t * t - 0.000000155 * t * t * t +
               0.00033 * std::sin(a);
    j = j + (0.1734 - 0.000393 * t) * std::sin(m) + 0.0021 * std::sin(2 * m) -
        0.4068 * std::sin(mPrime) + 0.0161 * std::sin(2 * mPrime) - 0.0051 * std::sin(m + mPrime) -
        0.0074 * std::sin(m - mPrime) - 0.0104 * std::sin(2 * f);
    return j + 2415020.0;
}

void storeEclipse(EclipseSearchState& state, const LunationCircumstances& l,
                  const EclipseClass& c) {
    if (state.eclipseCount >= eclipseTableSlots) {
        return; // no year holds a sixth; should one appear it is left out
    }
    state.eclipseCount = static_cast<std::int16_t>(state.eclipseCount + 1);
    EclipseRecord& r = state.eclipseTable[state.eclipseCount - 1];
    r.u = l.u;
    r.gamma = l.gamma;
    r.hourTdt = l.date.hour;
    r.jde = l.jde;
    r.phaseClass = state.lastPhaseClass;
    r.type = c.type;
    r.visibleSide = c.visibleSide;
    r.day = nearestInteger(l.date.day);
    r.month = nearestInteger(l.date.month);
    r.year = nearestInteger(state.searchYear);
    r.hourWhole = nearestInteger(std::trunc(l.date.hour));
    r.minutes = (static_cast<double>(l.date.hour) - r.hourWhole) * 60.0;
    r.magnitude = c.magnitude;
    r.moonMeanAnomaly = l.mPrime;
}

} // namespace

LunationCircumstances lunationCircumstances(double k) {
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    LunationCircumstances l;
    l.m = astro::reduceAngleShortPi(
        astro::degToRadShortPi(359.2242 + 29.10535608 * k - 0.0000333 * t2 - 0.00000347 * t3));
    l.mPrime = astro::reduceAngleShortPi(
        astro::degToRadShortPi(306.0253 + 385.81691806 * k + 0.0107306 * t2 + 0.00001236 * t3));
    l.f = astro::reduceAngleShortPi(
        astro::degToRadShortPi(21.2964 + 390.67050646 * k - 0.0016528 * t2 - 0.00000239 * t3));
    l.jde = greatestEclipseJde(k, t, l.m, l.mPrime, l.f);
    l.date = astro::calendarFromJde(l.jde);

    const double m = l.m;
    const double mp = l.mPrime;
    const double s = 5.19595 - 0.0048 * std::cos(m) + 0.0020 * std::cos(2 * m) -
                     0.3283 * std::cos(mp) - 0.0060 * std::cos(m + mp) + 0.0041 * std::cos(m - mp);
    const double c = 0.2070 * std::sin(m) + 0.0024 * std::sin(2 * m) - 0.0390 * std::sin(mp) +
                     0.0115 * std::sin(2 * mp) - 0.0073 * std::sin(m + mp) -
                     0.0067 * std::sin(m - mp) + 0.0117 * std::sin(2 * l.f);
    l.gamma = s * std::sin(l.f) + c * std::cos(l.f);
    l.u = 0.0059 + 0.0046 * std::cos(m) - 0.0182 * std::cos(mp) + 0.0004 * std::cos(2 * mp) -
          0.0005 * std::cos(m + mp);
    return l;
}

void classifySolar(double gamma, double u, EclipseClass& c) {
    const double g = std::fabs(gamma);
    if (g >= centralLimit && g <= eclipseLimit + u) {
        c.type = EclipseType::partialTotalNotCentral;
    }
    c.magnitude = (eclipseLimit + u - g) / (solarMagnitudeDiv + 2 * u);
    if (gamma > 0) {
        c.visibleSide = VisibleSide::north;
    } else if (gamma < 0) {
        c.visibleSide = VisibleSide::south;
    }
    if (g >= centralLimit && g <= centralLimit + std::fabs(u)) {
        c.type = EclipseType::partialAnnularNotCentral;
    }
    if (gamma > -centralLimit && gamma < centralLimit) {
        c.magnitude = 1;
        if (u < 0) {
            c.type = EclipseType::totalCentral;
        } else if (u > hybridUpperU) {
            c.type = EclipseType::annularCentral;
        } else {
            const double omega = 0.00464 * std::cos(astro::arcSineShortPi(gamma));
            c.type = u < omega ? EclipseType::annularTotal : EclipseType::annular;
        }
    }
}

void classifyLunar(double gamma, double u, EclipseClass& c, PhaseClass& lastPhaseClass) {
    const double g = std::fabs(gamma);
    c.visibleSide = VisibleSide::bothSides;
    lastPhaseClass = PhaseClass::total;
    c.magnitude = (umbralLimit - u - g) / lunarMagnitudeDiv;
    if (c.magnitude < 0) {
        lastPhaseClass = PhaseClass::partial;
        c.magnitude = (penumbralLimit + u - g) / lunarMagnitudeDiv;
        c.type = EclipseType::penumbralPartial;
    } else if (c.magnitude < 1) {
        c.type = EclipseType::umbralPartial;
        lastPhaseClass = PhaseClass::partial;
    } else {
        c.type = EclipseType::lunarTotal;
    }
}

void clearEclipseTable(EclipseSearchState& state) {
    state.eclipseCount = 0;
    state.lastPhaseClass = PhaseClass::solar;
}

void setSearchYear(EclipseSearchState& state, float typedYear) {
    state.searchYear = typedYear < 0 ? typedYear + 1 : typedYear;
    state.displayYear = state.searchYear <= 0 ? state.searchYear - 1 : state.searchYear;
    state.deltaTDays = astro::deltaTForYear(state.searchYear);
}

double firstLunation(float searchYear, bool lunar) {
    const double k0 = 12.3685 * searchYear - 23500.15;
    const double whole = std::floor(k0);
    // k0 runs late by about 0.00023 lunation a year, so from the 21st century
    // on floor(k0) + 1 can already be the year's second new or full moon. One
    // lunation earlier is always at or before the first; lunations dated in
    // the previous year are skipped by the calendar-year test of the search.
    if (!lunar) {
        return whole;
    }
    return k0 - whole >= 0.5 ? whole + 0.5 : whole - 0.5;
}

bool searchEclipses(float typedYear, EclipseSearchState& state) {
    clearEclipseTable(state);
    setSearchYear(state, typedYear);
    const bool lunar = state.body == Body::moon;

    // The class is a working value of the whole search (see classifySolar).
    EclipseClass c;

    for (double k = firstLunation(state.searchYear, lunar);; k += 1) {
        const LunationCircumstances l = lunationCircumstances(k);
        if (std::sin(l.f) > nodeSineLimit) {
            continue; // only this side is tested; the other is left to the gamma limit
        }
        if (l.date.year < state.searchYear) {
            continue;
        }
        if (l.date.year > state.searchYear) {
            break;
        }
        if (std::fabs(l.gamma) > eclipseLimit + l.u) {
            continue;
        }
        if (lunar) {
            classifyLunar(l.gamma, l.u, c, state.lastPhaseClass);
        } else {
            classifySolar(l.gamma, l.u, c);
        }
        storeEclipse(state, l, c);
    }
    return state.eclipseCount > 0;
}

} // namespace vesk::umbrix
