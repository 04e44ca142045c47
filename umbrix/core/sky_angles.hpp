// Time operations of the eclipse circumstances: radians to
// hours-minutes-seconds.
#pragma once

namespace vesk::umbrix {

/// An angle split into hours, minutes and seconds of time.
struct HoursMinutesSeconds {
    double hours = 0;   ///< whole hours, truncated toward zero
    double minutes = 0; ///< whole minutes, truncated toward zero
    double seconds = 0; ///< seconds with fraction
};

/// a radians as hours (d/15 truncated, d = a in degrees), minutes (the rest
/// x 60, truncated) and seconds (what remains x 60).
HoursMinutesSeconds radiansToHms(double a);

} // namespace vesk::umbrix
