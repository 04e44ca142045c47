// The Earth as the WGS84 ellipsoid: its radius and flattening, and a site's
// place relative to the Earth's centre (rho sin phi', rho cos phi') from its
// geodetic latitude and its height.
#pragma once

namespace vesk::eclipse {

/// Equatorial radius, kilometres (WGS84, NIMA TR8350.2, 2000): the unit of
/// length of the Besselian elements.
inline constexpr double earthRadiusKm = 6378.137;
/// Flattening (WGS84): 1/298.257223563.
inline constexpr double earthFlattening = 1.0 / 298.257223563;
/// Square of the eccentricity of a meridian, f (2 - f).
inline constexpr double earthEccentricitySquared = earthFlattening * (2.0 - earthFlattening);
/// Kilometres of one astronomical unit (IAU 2012, resolution B2).
inline constexpr double kmPerAu = 149597870.7;

/// A site's place relative to the Earth's centre: its distance from the
/// axis and from the equator's plane, Earth equatorial radii.
struct SiteRadius {
    double rhoSinPhi = 0; ///< rho sin phi', the distance north of the equator's plane
    double rhoCosPhi = 0; ///< rho cos phi', the distance from the Earth's axis
};

/// The place of a site of geodetic latitude `latitude` (radians, -pi/2 to
/// pi/2) at `heightMetres` above the ellipsoid (Meeus, Astronomical
/// Algorithms, 2nd ed., ch. 11: tan u = (1 - f) tan phi).
SiteRadius siteRadius(double latitude, double heightMetres);

} // namespace vesk::eclipse
