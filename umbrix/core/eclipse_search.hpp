// The eclipse search of umbrix: every solar or every lunar eclipse of one
// calendar year from -4713 to 6500, found by stepping through the mean new or
// full moons of the year, dropping those too far from a node, correcting the
// rest to the time of greatest eclipse and classifying them from gamma and u.
//
// The search fills the eclipse table and the search state; it shows nothing.
// Its caller opens the list when eclipseCount > 0 and shows the "not found"
// message otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "astro/julian_day.hpp"

namespace vesk::umbrix {

/// The body whose eclipses a search finds: the Sun (solar eclipses) or the
/// Moon (lunar eclipses).
enum class Body { sun, moon };

/// The class of an eclipse record: every solar eclipse is `solar`; a lunar
/// one is `partial` (umbral or penumbral) or `total`. The stored numbers are
/// the design's 0, 1 and 2.
enum class PhaseClass : std::int16_t { solar = 0, partial = 1, total = 2 };

/// The type the classification gives an eclipse. The list writes each as
/// the design's text (umbrix/screens/eclipse_texts.hpp).
enum class EclipseType : std::int8_t {
    none,                     ///< no class set yet
    partialTotalNotCentral,   ///< solar: partial, the total phase not central
    partialAnnularNotCentral, ///< solar: partial, the annular phase not central
    totalCentral,             ///< solar: total, central (u < 0)
    annularCentral,           ///< solar: annular all along the path (u above 0.0047)
    annularTotal,             ///< solar: annular-total (u below omega)
    annular,                  ///< solar: annular, u between omega and 0.0047
    penumbralPartial,         ///< lunar: partial eclipse of the penumbra
    umbralPartial,            ///< lunar: partial eclipse of the umbra
    lunarTotal                ///< lunar: total eclipse
};

/// The side of the Earth the classification says the eclipse is seen from.
enum class VisibleSide : std::int8_t {
    none,     ///< no side set yet
    north,    ///< solar, the axis passing north (gamma > 0)
    south,    ///< solar, the axis passing south (gamma < 0)
    bothSides ///< every lunar eclipse
};

/// One found eclipse. Times are dynamical time (T.D.T.).
struct EclipseRecord {
    double jde = 0;         ///< Julian Ephemeris Day of greatest eclipse
    double u = 0;           ///< shadow-cone quantity u, Earth radii
    std::int16_t day = 0;   ///< day of month of greatest eclipse
    std::int16_t month = 0; ///< month 1-12
    std::int16_t year = 0;  ///< searchYear, astronomical numbering
    double gamma = 0;       ///< least distance of the shadow axis from the Earth's centre,
                            ///< Earth radii; positive when the axis passes north
    double hourTdt = 0;     ///< hour of greatest eclipse with fraction (a 32-bit value widened)
    PhaseClass phaseClass = PhaseClass::solar;   ///< solar, or a lunar eclipse's partial or total
    EclipseType type = EclipseType::none;        ///< the class's type
    VisibleSide visibleSide = VisibleSide::none; ///< the class's side
    std::int16_t hourWhole = 0;                  ///< whole hours of hourTdt, truncated
    double minutes = 0;                          ///< minutes after hourWhole, with fraction
    double magnitude = 0;       ///< magnitude as listed; exactly 1 marks a central solar eclipse
    double moonMeanAnomaly = 0; ///< Moon's mean anomaly M', radians in [0, 2pi)
};

/// Number of slots of the eclipse table: the most eclipses of one body a year holds.
inline constexpr int eclipseTableSlots = 5;

/// The eclipse table and the search state, kept after a search for the list
/// and the circumstance screens.
struct EclipseSearchState {
    Body body = Body::sun; ///< the body searched, as the search screen chose it
    float searchYear = 0;  ///< year searched, astronomical numbering (0 = 1 BC)
    float displayYear = 0; ///< the year as the user numbers it, negative for BC
    double deltaTDays = 0; ///< T.D.T. - U.T. for searchYear, days
    /// solar after a solar search; after a lunar one the class of the last eclipse
    PhaseClass lastPhaseClass = PhaseClass::solar;
    /// Slot n (1-based, as the list numbers them) is eclipseTable[n - 1].
    std::array<EclipseRecord, eclipseTableSlots> eclipseTable{};
    std::int16_t eclipseCount = 0;    ///< filled slots, in order of time
    std::int16_t selectedEclipse = 1; ///< highlighted slot of the list, 1..eclipseCount
};

/// Empties the table for a new search: eclipseCount = 0 and lastPhaseClass solar.
void clearEclipseTable(EclipseSearchState& state);

/// Fills the year numbering of the state from the year as typed: searchYear
/// (typed + 1 for negative years, so -1 and 0 both mean year 0), displayYear
/// and deltaTDays.
void setSearchYear(EclipseSearchState& state, float typedYear);

/// Circumstances of one lunation k (whole for a new moon, half-integer for a
/// full moon) from its mean elements: all angles in radians.
struct LunationCircumstances {
    double m = 0;             ///< Sun's mean anomaly, reduced to [0, 2pi)
    double mPrime = 0;        ///< Moon's mean anomaly, reduced to [0, 2pi)
    double f = 0;             ///< Moon's argument of latitude, reduced to [0, 2pi)
    double jde = 0;           ///< time of greatest eclipse, Julian Ephemeris Day
    astro::CalendarDate date; ///< calendar date and hour of jde (single precision)
    double gamma = 0; ///< least distance of the shadow axis from the Earth's centre, Earth radii
    double u = 0;     ///< shadow-cone quantity, Earth radii
};

/// Computes the circumstances of lunation k: T = k / 1236.85 centuries from
/// 1900, the mean anomalies and latitude argument, the time of greatest
/// eclipse with its periodic terms, its calendar date, gamma and u.
/// Source: Meeus, Astronomical Formulae for Calculators, "Eclipses".
LunationCircumstances lunationCircumstances(double k);

/// What the classification sets in a record: type, visibility and magnitude.
struct EclipseClass {
    EclipseType type = EclipseType::none;
    VisibleSide visibleSide = VisibleSide::none;
    double magnitude = 0;
};

/// Classifies a solar eclipse from gamma and u (Earth radii). The tests run in
/// order and a later one overwrites an earlier one's type or magnitude; what
/// no test sets (the side for gamma exactly 0) keeps its value in `c`.
/// Source: Meeus, Astronomical Formulae for Calculators, "Eclipses" (the classes by gamma and u).
void classifySolar(double gamma, double u, EclipseClass& c);

/// Classifies a lunar eclipse from gamma and u: total, umbral partial or
/// penumbral, with the umbral or penumbral magnitude, and sets
/// lastPhaseClass to its class (total or partial).
/// Source: Meeus, Astronomical Formulae for Calculators, "Eclipses" (the lunar magnitudes).
void classifyLunar(double gamma, double u, EclipseClass& c, PhaseClass& lastPhaseClass);

/// Lunation number of the first mean new moon (solar) or mean full moon
/// (lunar, a half-integer) the search of `searchYear` examines. It lies just
/// before the year, so the year's first new or full moon is always examined.
/// Source: Meeus, Astronomical Formulae for Calculators, "Phases of the Moon" (k from the year).
double firstLunation(float searchYear, bool lunar);

/// Searches the eclipses of the body chosen in `state.body` for the
/// year as typed (-4713..6500): empties the table, sets the year numbering,
/// and stores every eclipse found, at most five, in order of time. Returns
/// true when at least one eclipse was found.
bool searchEclipses(float typedYear, EclipseSearchState& state);

} // namespace vesk::umbrix
