// The places of a body on the sky as the suite's routines hand them on, each
// record's unit in its name: equatorial in radians (the eclipse routines),
// equatorial in degrees (the coordinate tool), horizontal in degrees.
#pragma once

namespace vesk::astro {

/// An equatorial place in radians.
struct EquatorialPlaceRadians {
    double ra = 0;  ///< right ascension, radians, [0, 2pi)
    double dec = 0; ///< declination, radians
};

/// An equatorial place in degrees.
struct EquatorialPlaceDegrees {
    double rightAscension = 0; ///< degrees, 0 to 360
    double declination = 0;    ///< degrees
};

/// A place on the sky of the observer, in degrees.
struct HorizontalPlace {
    double azimuth = 0;  ///< from north through east, 0 to 360 (see each routine for 360)
    double altitude = 0; ///< above the horizon, -90 to 90
};

} // namespace vesk::astro
