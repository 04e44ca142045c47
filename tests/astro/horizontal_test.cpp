#include "astro/horizontal.hpp"

#include "astro/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vesk::astro {
namespace {

constexpr double lst = 1.234; // any local sidereal time, radians
constexpr double degree = kPi / 180;

TEST(EquatorialToHorizontal, OnTheMeridian) {
    const double latitude = degToRad(45);
    // North of the zenith the azimuth is 360, not 0; south of it 180.
    EXPECT_EQ(equatorialToHorizontal(lst, lst, degToRad(60), latitude).azimuth, 360);
    EXPECT_EQ(equatorialToHorizontal(lst, lst, degToRad(30), latitude).azimuth, 180);
    EXPECT_NEAR(equatorialToHorizontal(lst, lst, degToRad(30), latitude).altitude, 75, 1e-9);
}

TEST(EquatorialToHorizontal, ZenithAndZeroDenominators) {
    // In the zenith the general formula divides zero by zero.
    for (double latitude : {0.0, 45.0, -89.9999}) {
        const HorizontalPlace zenith =
            equatorialToHorizontal(lst, lst, degToRad(latitude), degToRad(latitude));
        EXPECT_EQ(zenith.azimuth, 180) << latitude;
        EXPECT_NEAR(zenith.altitude, 90, 1e-6) << latitude;
    }
    // At latitude 0, declination 0 the denominator is zero for every hour
    // angle: six hours west is on the western horizon, six east on the eastern.
    const HorizontalPlace west = equatorialToHorizontal(lst, lst - kPi / 2, 0, 0);
    EXPECT_NEAR(west.azimuth, 270, 1e-9);
    EXPECT_NEAR(west.altitude, 0, 1e-9);
    const HorizontalPlace east = equatorialToHorizontal(lst, lst + kPi / 2, 0, 0);
    EXPECT_NEAR(east.azimuth, 90, 1e-9);
}

// Due east on the horizon the hour angle is -6h (3π/2), due west +6h (π/2):
// the right ascension is six hours after or before the sidereal time.
TEST(HorizontalToEquatorial, DueEastAndWestOnTheHorizon) {
    for (double latitude : {0.0, 45.0, -30.0, 89.9999}) {
        const double phi = degToRad(latitude);
        const EquatorialPlaceDegrees east = horizontalToEquatorial(lst, degToRad(90), 0, phi);
        EXPECT_NEAR(east.rightAscension, radToDeg(lst) + 90, 1e-6) << latitude;
        EXPECT_NEAR(east.declination, 0, 1e-6) << latitude;
        const EquatorialPlaceDegrees west = horizontalToEquatorial(lst, degToRad(270), 0, phi);
        EXPECT_NEAR(west.rightAscension, radToDeg(lst) - 90 + 360, 1e-6) << latitude;
        EXPECT_NEAR(west.declination, 0, 1e-6) << latitude;
    }
    // The parts of the right ascension follow it: at sidereal time 0 due east
    // is 6h, due west 18h.
    EXPECT_EQ(
        splitRightAscension(horizontalToEquatorial(0, degToRad(90), 0, degToRad(45)).rightAscension)
            .hours,
        6);
    EXPECT_EQ(splitRightAscension(
                  horizontalToEquatorial(0, degToRad(270), 0, degToRad(45)).rightAscension)
                  .hours,
              18);
}

// Each transformation undoes the other across the sky, the horizon and the
// prime vertical included.
TEST(HorizontalToEquatorial, RoundTripsThroughEquatorialToHorizontal) {
    for (double latitude : {-60.0, 0.0, 12.5, 45.0, 80.0}) {
        for (double azimuth = 0; azimuth < 360; azimuth += 22.5) {
            for (double altitude : {0.0, 0.5, 30.0, 75.0}) {
                const double phi = degToRad(latitude);
                const EquatorialPlaceDegrees eq =
                    horizontalToEquatorial(lst, degToRad(azimuth), degToRad(altitude), phi);
                if (std::fabs(eq.declination) > 89.999) {
                    continue; // a pole of the sky has no right ascension
                }
                const HorizontalPlace back = equatorialToHorizontal(
                    lst, degToRad(eq.rightAscension), degToRad(eq.declination), phi);
                SCOPED_TRACE(testing::Message()
                             << "lat " << latitude << " az " << azimuth << " alt " << altitude);
                EXPECT_NEAR(std::fmod(back.azimuth, 360), azimuth, 1e-6);
                EXPECT_NEAR(back.altitude, altitude, 1e-6);
            }
        }
    }
}

TEST(EquatorialToHorizontalShortPi, CardinalPointsAndZenith) {
    struct Case {
        double ra, dec, siderealTime, latitude, azimuth, altitude;
    };
    const Case cases[] = {
        {1.0, 0.0, 1.0, 0.0, 180, 90},           // on the zenith: s is exactly 1, azimuth arbitrary
        {1.0, 20 * degree, 1.0, 45.0, 180, 65},  // meridian, south of the zenith
        {1.0, 70 * degree, 1.0, 45.0, 0, 65},    // meridian, north of the zenith
        {1.0, 0.0, 1.0 - kPi / 2, 45.0, 90, 0},  // equator rising in the east
        {1.0, 0.0, 1.0 + kPi / 2, 45.0, 270, 0}, // and setting in the west
        {1.0, -30 * degree, 1.0 + kPi, 45.0, 0, -75}, // lower culmination
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dec=" << c.dec << " lat=" << c.latitude);
        const HorizontalPlace p =
            equatorialToHorizontalShortPi({c.ra, c.dec}, c.siderealTime, c.latitude);
        EXPECT_NEAR(std::remainder(p.azimuth - c.azimuth, 360), 0, 1e-9);
        EXPECT_NEAR(p.altitude, c.altitude, 1e-9);
        EXPECT_GE(p.azimuth, 0);
        EXPECT_LT(p.azimuth, 360);
    }
    // exactly, not arcsine's limit
    EXPECT_EQ(equatorialToHorizontalShortPi({1.0, 0.0}, 1.0, 0.0).altitude, 90);
}

// The two forms to the horizon agree across the sky to about 1e-12 degree,
// but not bit for bit (the written pi), and part where the azimuth turns:
// due north the tool's form gives 360, the eclipse routines' form a hair
// above 0 (3.2e-13 degree, the written pi less the plain one); and in
// the zenith the tool's altitude comes from the arctangent's arcsine, the
// eclipse routines' is exactly 90.
TEST(EquatorialToHorizontalShortPi, PartsFromEquatorialToHorizontalInTheLastBitsAndDueNorth) {
    int differingBits = 0;
    for (double latitude : {-60.0, 0.0, 12.5, 45.0, 80.0}) {
        for (double ra = 0.05; ra < 2 * kPi; ra += 0.4) {
            for (double dec : {-1.2, -0.3, 0.0, 0.4, 1.1}) {
                SCOPED_TRACE(testing::Message()
                             << "lat " << latitude << " ra " << ra << " dec " << dec);
                const HorizontalPlace tool =
                    equatorialToHorizontal(lst, ra, dec, degToRad(latitude));
                const HorizontalPlace eclipse =
                    equatorialToHorizontalShortPi({ra, dec}, lst, latitude);
                EXPECT_NEAR(std::remainder(tool.azimuth - eclipse.azimuth, 360), 0, 1e-9);
                EXPECT_NEAR(tool.altitude, eclipse.altitude, 1e-9);
                differingBits +=
                    tool.azimuth != eclipse.azimuth || tool.altitude != eclipse.altitude;
            }
        }
    }
    EXPECT_GT(differingBits, 0);

    const double north = degToRad(60); // on the meridian, north of the zenith at 45 N
    EXPECT_EQ(equatorialToHorizontal(lst, lst, north, degToRad(45)).azimuth, 360);
    EXPECT_GE(equatorialToHorizontalShortPi({lst, north}, lst, 45).azimuth, 0);
    EXPECT_LT(equatorialToHorizontalShortPi({lst, north}, lst, 45).azimuth, 1e-12);

    EXPECT_EQ(equatorialToHorizontalShortPi({lst, 0}, lst, 0).altitude, 90);
    EXPECT_NEAR(equatorialToHorizontal(lst, lst, 0, 0).altitude, 90, 1e-12);
}

// The hour-angle form of the eclipse geometry: the same place as the
// coordinate tool's for a sweep of the sky, and due north as 0, not 360.
TEST(HorizontalFromHourAngle, AgreesWithEquatorialToHorizontalAndReducesDueNorth) {
    const double rad = std::numbers::pi / 180;
    for (double hourAngle = -170; hourAngle <= 180; hourAngle += 37) {
        for (double dec = -80; dec <= 80; dec += 23) {
            for (double lat = -75; lat <= 75; lat += 30) {
                const HorizontalPlace a =
                    horizontalFromHourAngle(hourAngle * rad, dec * rad, lat * rad);
                const HorizontalPlace b =
                    equatorialToHorizontal(hourAngle * rad, 0, dec * rad, lat * rad);
                EXPECT_NEAR(a.altitude, b.altitude, 1e-9) << hourAngle << " " << dec << " " << lat;
                EXPECT_NEAR(std::remainder(a.azimuth - b.azimuth, 360.0), 0, 1e-9)
                    << hourAngle << " " << dec << " " << lat;
            }
        }
    }
    // On the meridian north of the zenith.
    const HorizontalPlace north = horizontalFromHourAngle(0, 70 * rad, 40 * rad);
    EXPECT_NEAR(north.altitude, 60, 1e-9);
    EXPECT_GE(north.azimuth, 0);
    EXPECT_LT(north.azimuth, 1e-9);
}

} // namespace
} // namespace vesk::astro
