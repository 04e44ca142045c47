// The coastline file: what the writer makes the reader gives back, and the
// reader and the land test on damaged files.
#include "coast/coast_data.hpp"
#include "coast/coast_writer.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace vesk::coast;

void put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

/// A world of 10-degree bins, all sea but one island in the bin whose
/// south-west corner is 0 E, 40 N: a square from a quarter to three quarters
/// of the bin each way, as one closed shoreline.
std::string worldWithOneIsland() {
    CoastFileWriter file(36, 18, 600);
    const std::uint16_t q = binEdgeUnits / 4, t = q * 3; // 16383 and 49149
    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 36; ++column) {
            if (row == 4 && column == 0) {
                file.addBin(0, {{{q, q}, {t, q}, {t, t}, {q, t}, {q, q}}});
            } else {
                file.addBin(0, {});
            }
        }
    }
    return file.bytes();
}

TEST(CoastFile, WhatTheWriterMakesTheReaderGivesBack) {
    const std::optional<CoastData> coast = parseCoastData(worldWithOneIsland());
    ASSERT_TRUE(coast);
    EXPECT_EQ(coast->across, 36);
    EXPECT_EQ(coast->down, 18);
    EXPECT_EQ(coast->binDegrees, 10);
    const CoastBin& island = coast->bins[4 * 36];
    ASSERT_EQ(island.segments.size(), 1u);
    ASSERT_EQ(island.segments[0].size(), 5u);
    // Stored units of 10 / 65535 degree from the corner; floats keep 1e-5.
    EXPECT_NEAR(island.segments[0][1].longitude, 49149 * 10.0 / 65535, 1e-5);
    EXPECT_NEAR(island.segments[0][1].latitude, 40 + 16383 * 10.0 / 65535, 1e-5);
    struct Case {
        double latitude, longitude;
        bool land;
    };
    const Case cases[] = {
        {45, 5, true},   // the island's middle
        {45, 365, true}, // the same place a turn further east
        {45, 1, false},  // west of its shore, in the same bin
        {41, 5, false},  // south of it
        {45, 15, false}, // the next bin east
        {-45, 5, false}, // the southern hemisphere
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLand(*coast, c.latitude, c.longitude), c.land)
            << c.latitude << " " << c.longitude;
    }
}

TEST(CoastFile, TheWriterRefusesWhatTheFileCannotHold) {
    EXPECT_THROW(CoastFileWriter(36, 17, 600), std::invalid_argument); // not the whole world
    CoastFileWriter file(2, 1, 180 * 60);                              // two bins of 180 degrees
    file.addBin(1, {});
    EXPECT_THROW(file.bytes(), std::logic_error); // a bin still to add
    EXPECT_THROW(file.addBin(256, {}), std::invalid_argument);
    EXPECT_THROW(file.addBin(0, {StoredSegment(65536)}), std::length_error);
    file.addBin(0, {StoredSegment(65535)});
    EXPECT_THROW(file.addBin(1, {}), std::length_error); // the grid is full
    // A refused bin wrote nothing: the header, then 3 bytes and 5 + 4 x 65535.
    EXPECT_EQ(file.bytes().size(), 8u + 6 + 3 + 5 + 4 * 65535);
    EXPECT_TRUE(parseCoastData(file.bytes()));
}

// Found by fuzzing: a shoreline piece of no point at all.
TEST(CoastData, APieceWithoutPointsChangesNoLevel) {
    std::string bytes = "VCOAST1\n";
    put16(bytes, 36); // 10-degree bins
    put16(bytes, 18);
    put16(bytes, 600);
    for (int bin = 0; bin < 36 * 18; ++bin) {
        bytes.push_back(bin == 0 ? 1 : 0); // the first bin is land
        put16(bytes, bin == 0 ? 1 : 0);
        if (bin == 0) {
            put16(bytes, 0); // one piece of no point
        }
    }
    const std::optional<CoastData> coast = parseCoastData(bytes);
    ASSERT_TRUE(coast);
    EXPECT_TRUE(isLand(*coast, 85, 5));
    EXPECT_FALSE(isLand(*coast, 85, 15));
}

TEST(CoastData, AGridLargerThanTheFileIsDamagedNotAllocated) {
    // Found by fuzzing: one-minute bins (21600 x 10800) in a file of a few
    // bytes made the reader allocate gigabytes before it found the file short.
    std::string bytes = "VCOAST1\n";
    put16(bytes, 21600);
    put16(bytes, 10800);
    put16(bytes, 1);
    bytes += std::string(16, '\0');
    EXPECT_FALSE(parseCoastData(bytes));
}

} // namespace
