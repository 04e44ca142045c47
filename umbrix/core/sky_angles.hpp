// Small angle and time operations of the eclipse circumstances: full-circle
// arctangent, radians to degrees, reductions of degrees and hours, radians to
// hours-minutes-seconds, and the whole-hour time zone of a longitude.
#pragma once

#include "umbrix/core/angles.hpp" // skyPi

namespace vesk::umbrix {

/// The angle in [0, 2pi) radians whose sine and cosine have the signs of y and
/// x: arctangent(y/x), plus pi when x < 0, plus 2pi when x > 0 and y < 0;
/// pi/2 when x = 0 and y > 0, 3pi/2 when x = 0 and y < 0, and 0 when both are 0.
double fullCircleAngle(double y, double x);

/// a radians in degrees: a x 180 / pi.
double radiansToDegrees(double a);

/// a degrees reduced to [0, 360): a - 360 x floor(a / 360).
double reduceDegrees(double a);

/// h hours reduced to [0, 24): h - 24 x floor(h / 24).
double reduceHours(double h);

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
