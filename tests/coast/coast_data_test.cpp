// The coastline file's reader and the land test on damaged files.
#include "outside/mappa/coast_data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vesk::outside;

void put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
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
