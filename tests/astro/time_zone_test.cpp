/*
 * Checks two functions that turn a longitude in degrees, east positive, into a whole-hour zone 15
 * degrees wide. Two tables test each function alone; the last test compares them and reads the
 * sign bit, because -0.0 == 0.0 lets EXPECT_EQ accept either zero.
 */
#include "astro/time_zone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vesk::astro {
namespace {

TEST(TimeZoneHours, RoundsHalfZonesAwayFromGreenwich) {
    struct Case {
        double longitude, zone;
    };
    // The ties fix the rounding: 7.5 / 15 = 0.5 gives 1 and -22.5 / 15 = -1.5 gives -2, while
    // 22.49 / 15 falls just short of 1.5 and gives 1.
    const Case cases[] = {{7.5, 1},  {7.4, 0},    {-22.5, -2}, {0, 0},    {-7.4, 0},
                          {180, 12}, {-180, -12}, {14.99, 1},  {22.49, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(timeZoneHours(c.longitude), c.zone);
    }
}

TEST(TimeZoneHoursSignedZero, NearestFifteenDegreesHalvesAwayFromZero) {
    const struct {
        double longitude, zone;
    } cases[] = {{7.5, 1},  {7.49, 0},   {-7.49, 0}, {-7.5, -1}, {-22.5, -2},
                 {180, 12}, {-180, -12}, {0, 0},     {120.5, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(timeZoneHoursSignedZero(c.longitude), c.zone) << c.longitude;
    }
}

// The two forms give the same zone everywhere; they part only in the sign of
// the zero zone west of Greenwich, up to 7.5 W (which is already -1).
TEST(TimeZoneHoursSignedZero, PartsFromTimeZoneHoursOnlyInTheSignOfZeroWestOfGreenwich) {
    for (const double longitude :
         {-7.49, -3.0, -1e-9, -std::numeric_limits<double>::denorm_min()}) {
        SCOPED_TRACE(longitude);
        EXPECT_EQ(timeZoneHours(longitude), 0);
        EXPECT_FALSE(std::signbit(timeZoneHours(longitude)));
        EXPECT_EQ(timeZoneHoursSignedZero(longitude), 0);
        EXPECT_TRUE(std::signbit(timeZoneHoursSignedZero(longitude)));
    }
    // -0.0 is not less than zero, so it counts as Greenwich itself and both forms must return
    // positive zero.
    for (const double longitude : {0.0, -0.0, 3.0, 7.49}) {
        SCOPED_TRACE(longitude);
        EXPECT_FALSE(std::signbit(timeZoneHours(longitude)));
        EXPECT_FALSE(std::signbit(timeZoneHoursSignedZero(longitude)));
    }
    // A step of 0.125 is exact in binary, so the sweep lands precisely on -7.5 and 0, the two
    // excluded ends of partsInSign.
    for (double longitude = -200; longitude <= 200; longitude += 0.125) {
        SCOPED_TRACE(longitude);
        EXPECT_EQ(timeZoneHours(longitude), timeZoneHoursSignedZero(longitude));
        const bool partsInSign = longitude < 0 && longitude > -7.5;
        EXPECT_EQ(std::signbit(timeZoneHours(longitude)) !=
                      std::signbit(timeZoneHoursSignedZero(longitude)),
                  partsInSign);
    }
}

} // namespace
} // namespace vesk::astro
