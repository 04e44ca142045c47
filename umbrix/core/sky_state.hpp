// SkyState: the Sun's (or shadow centre's) and the Moon's places for one
// displayed moment, geocentric and as seen from the site.
#pragma once

namespace vesk::umbrix {

/// Positions of one moment. The fields from `centuries` to `sinMoonParallax`
/// depend only on the instant (computeGeocentric); the rest also depend on the
/// site (computeSiteView). "Target" is the Sun for a solar eclipse and the
/// centre of the Earth's shadow for a lunar one.
struct SkyState {
    double centuries = 0;         ///< Julian centuries from 1900 January 0.5, T.D.T.
    double nutationLongitude = 0; ///< nutation in longitude, radians
    double nutationObliquity = 0; ///< nutation in obliquity, radians
    double obliquity = 0;         ///< mean obliquity (nutation not added), radians
    double sunLongitude = 0;      ///< Sun's true longitude, radians in [0, 2pi)
    double sunDistance = 0;       ///< Sun's radius vector, astronomical units
    double targetRa = 0;          ///< apparent geocentric right ascension of the target, radians
    double targetDec = 0;         ///< apparent geocentric declination of the target, radians
    double moonRa = 0;            ///< apparent geocentric right ascension of the Moon, radians
    double moonDec = 0;           ///< apparent geocentric declination of the Moon, radians
    double moonParallax = 0;      ///< Moon's equatorial horizontal parallax, radians
    double sinTargetParallax = 0; ///< sine of the target's parallax
    double sinMoonParallax = 0;   ///< sine of the Moon's parallax
    double siteRhoSin = 0;        ///< rho sin(phi') of the site, Earth radii
    double siteRhoCos = 0;        ///< rho cos(phi') of the site, Earth radii
    double siderealTime = 0;      ///< local apparent sidereal time, radians in [0, 2pi)
    double targetTopoRa = 0;      ///< topocentric right ascension of the target, radians
    double targetTopoDec = 0;     ///< topocentric declination of the target, radians
    double moonTopoRa = 0;        ///< topocentric right ascension of the Moon, radians
    double moonTopoDec = 0;       ///< topocentric declination of the Moon, radians
    double targetAzimuth = 0;     ///< degrees from north through east, [0, 360)
    double moonAzimuth = 0;       ///< degrees from north through east, [0, 360)
    double targetAltitude = 0;    ///< topocentric altitude plus the Moon's refraction, degrees
    double moonTrueAltitude = 0;  ///< Moon's topocentric altitude without refraction, degrees
    double moonAltitude = 0;      ///< Moon's topocentric altitude with refraction, degrees
    double refraction = 0;        ///< moonAltitude - moonTrueAltitude, degrees
    double moonSemidiameter = 0;  ///< Moon's topocentric apparent semidiameter, degrees
    double sunSemidiameter = 0;   ///< Sun's apparent semidiameter, degrees
};

} // namespace vesk::umbrix
