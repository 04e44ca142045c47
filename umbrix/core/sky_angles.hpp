// Time operations of the eclipse circumstances: radians to
// hours-minutes-seconds, and the whole-hour time zone of a longitude.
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

/// Whole-hour time zone of a longitude in degrees, east positive: the sign of
/// the longitude times |longitude|/15 with its fraction dropped, plus 1 when
/// that fraction is 0.5 or more (7.5 E gives +1, 22.5 W gives -2).
double timeZoneOf(double longitude);

} // namespace vesk::umbrix
