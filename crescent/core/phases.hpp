// The principal phases of the Moon: the lunation numbers of a month, the
// instant of each phase, and the phases dated in the month.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vesk::crescent {

/// The four principal phases of the Moon.
enum class Phase { newMoon, firstQuarter, fullMoon, lastQuarter };

/// The phase of a phase fraction (0, 0.25, 0.5 or 0.75; the fraction of its
/// lunation number).
Phase phaseOfFraction(double fraction);

/// One principal phase of the Moon.
struct PhaseEntry {
    double julianDay = 0; ///< instant of the phase, days (no correction to universal time)
    double fraction = 0;  ///< 0 new moon, 0.25 first quarter, 0.5 full moon, 0.75 last quarter

    Phase phase() const { return phaseOfFraction(fraction); }
};

/// The consecutive quarter phases computed around a month, in time order.
/// With k0 the quarter value just below the lunation number of the month's
/// start (one quarter lower when that number is itself a quarter value), they
/// run from k0 - 0.25 to k0 + 1.5. That holds every phase of any month of
/// 1900-2200 (at most five) and some of the months before and after; the
/// result screen lists those in the month (phasesOfMonth).
struct PhaseList {
    static constexpr int size = 8;
    std::array<PhaseEntry, size> entries{};
};

/// Lunation number of the start of a month, in single precision (k = 0 is
/// the mean new moon of 6 January 1900).
/// Source: Meeus, Astronomical Formulae for Calculators, "Phases of the Moon" (k from the year).
float lunationNumber(int month, std::int32_t year);

/// The instant of the phase of lunation number `k` (a whole number or a
/// whole number plus 0.25, 0.5 or 0.75): mean phase with its periodic terms.
/// Source: Meeus, Astronomical Formulae for Calculators, "Phases of the Moon" (mean phase and
/// periodic terms).
PhaseEntry phaseOfLunation(double k);

/// The phases around a month of 1900-2200.
PhaseList computeMonthPhases(int month, std::int32_t year);

/// The entries of `list` whose month, as shown to the nearest minute
/// (nearestMinuteInstant), is `month`, in order.
std::vector<PhaseEntry> phasesOfMonth(const PhaseList& list, int month);

} // namespace vesk::crescent
