// The days between two dates, both taken at 0h.
#pragma once

#include "astro/dates.hpp"

namespace vesk::skycalc {

/// The days between two dates, both taken at 0h.
struct DateDifference {
    double firstJulianDay = 0;
    double secondJulianDay = 0;
    double days = 0; ///< secondJulianDay - firstJulianDay, a whole number
    /// The second date must be later than the first (at least one day).
    bool accepted() const { return days > 0; }
};

/// Counts the days from `first` to `second` (their times of day are not
/// used). 1 March 44 BC to 1 March AD 44 is 31777 days.
DateDifference dateDifference(const astro::CalendarMoment& first,
                              const astro::CalendarMoment& second);

} // namespace vesk::skycalc
