// The program-wide state of skycalc: the common frame, the site as the
// coordinates tool may retype it, and the calendar work area of the tools.
#pragma once

#include "astro/dates.hpp"
#include "common/program_frame.hpp"

namespace vesk::skycalc {

struct SkycalcState {
    explicit SkycalcState(common::ProgramFrame& programFrame) : frame(programFrame) {}

    common::ProgramFrame& frame;
    /// Site longitude in degrees, east positive; read from the site file and
    /// replaced by what the user types in the coordinates tool.
    double siteLongitude = 0;
    /// Site latitude in degrees, north positive; as the longitude.
    double siteLatitude = 0;
    /// The calendar work area shared by the tools.
    astro::CalendarMoment moment;
};

} // namespace vesk::skycalc
