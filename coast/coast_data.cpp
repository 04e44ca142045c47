// The coastlines of COSTE.DAT; see coast_data.hpp.
#include "coast/coast_data.hpp"

#include "coast/coast_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vesk::coast {

namespace {

/// Reads little-endian values from the bytes, remembering a read past the end.
struct ByteReader {
    // Held by reference, so the string must outlive the reader.
    const std::string& bytes;
    std::size_t at = 0;
    bool failed = false;

    // A read past the end gives 0, leaves the position alone and sets a flag that is not cleared,
    // so a caller can make several reads and test once.
    unsigned u8() {
        if (at + 1 > bytes.size()) {
            failed = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes[at++]);
    }
    unsigned u16() {
        // The low byte is read in its own statement because the operands of | have no fixed order
        // of evaluation.
        const unsigned low = u8();
        return low | (u8() << 8);
    }
};

} // namespace

std::optional<CoastData> parseCoastData(const std::string& bytes) {
    if (bytes.compare(0, fileMagicLength, fileMagic) != 0) {
        return std::nullopt;
    }
    ByteReader in{bytes, fileMagicLength};
    CoastData coast;
    coast.across = static_cast<int>(in.u16());
    coast.down = static_cast<int>(in.u16());
    const unsigned minutes = in.u16();
    // The bins must cover the world exactly once: 36 x 18 bins of 600 minutes give 21600 and
    // 10800. The values come from 16 bits, so the unsigned products cannot overflow 32 bits.
    if (in.failed || coast.across <= 0 || coast.down <= 0 || minutes == 0 ||
        coast.across * minutes != 360 * 60 || coast.down * minutes != 180 * 60) {
        return std::nullopt;
    }
    // Every bin holds at least its corner level and its piece count (3
    // bytes): a grid the file cannot hold is damaged, and is not allocated.
    const std::size_t binCount = static_cast<std::size_t>(coast.across) * coast.down;
    // The header was read without failure, so in.at is at most the size and the subtraction cannot
    // wrap.
    if (binCount * 3 > bytes.size() - in.at) {
        return std::nullopt;
    }
    coast.binDegrees = minutes / 60.0;
    const double unit = coast.binDegrees / binEdgeUnits;
    coast.bins.resize(binCount);
    for (std::size_t b = 0; b < coast.bins.size(); ++b) {
        CoastBin& bin = coast.bins[b];
        const double west = static_cast<double>(b % coast.across) * coast.binDegrees;
        // Rows count from the north but points are stored from the south edge, hence the + 1: with
        // 10-degree bins, row 0 has its south edge at 80.
        const double south = 90.0 - static_cast<double>(b / coast.across + 1) * coast.binDegrees;
        bin.cornerLevel = static_cast<int>(in.u8());
        const unsigned segments = in.u16();
        for (unsigned s = 0; s < segments && !in.failed; ++s) {
            const unsigned n = in.u16();
            // A point takes 4 bytes. Testing the count first keeps a damaged one from causing a
            // large allocation, and means the point reads below cannot run past the end.
            if (in.at + 4ull * n > bytes.size()) {
                return std::nullopt;
            }
            std::vector<CoastPoint> points(n);
            for (CoastPoint& p : points) {
                p.longitude = static_cast<float>(west + in.u16() * unit);
                p.latitude = static_cast<float>(south + in.u16() * unit);
            }
            bin.segments.push_back(std::move(points));
        }
        if (in.failed) {
            return std::nullopt;
        }
    }
    return coast;
}

// The row and column must lie within the grid; they are not checked here.
CoastRowCrossings crossingsAlong(const CoastData& coast, int row, int column, double latitude) {
    const CoastBin& bin = coast.bins[static_cast<std::size_t>(row * coast.across + column)];
    const double west = column * coast.binDegrees;
    // From the south-west corner up the west edge: every shoreline ending on
    // that edge below the parallel changes the level once.
    int crossings = 0;
    CoastRowCrossings result;
    for (const std::vector<CoastPoint>& segment : bin.segments) {
        if (segment.empty()) {
            continue; // a piece of no point (a damaged file) crosses nothing
        }
        // A piece with both ends on the west edge below the parallel adds two and so leaves the
        // parity alone. The exact comparison works because parseCoastData gives a stored east of 0
        // this same float value.
        for (const CoastPoint* end : {&segment.front(), &segment.back()}) {
            if (end->longitude == static_cast<float>(west) && end->latitude < latitude) {
                ++crossings;
            }
        }
        for (std::size_t i = 1; i < segment.size(); ++i) {
            const CoastPoint& a = segment[i - 1];
            const CoastPoint& b = segment[i];
            // A point on the parallel counts as not above it, so a line through 44, 45 and 46
            // crosses 45 once, not twice. A stretch along the parallel is skipped, which also
            // keeps the divisor below from being zero.
            if ((a.latitude > latitude) != (b.latitude > latitude)) {
                const double t = (latitude - a.latitude) / (b.latitude - a.latitude);
                result.longitudes.push_back(a.longitude + t * (b.longitude - a.longitude) - west);
            }
        }
    }
    std::sort(result.longitudes.begin(), result.longitudes.end());
    // Each crossing moves the level by one, up or down, so parity is enough: a sea corner (0) with
    // one crossing gives land.
    result.westIsLand = (bin.cornerLevel + crossings) % 2 == 1;
    return result;
}

bool isLand(const CoastData& coast, double latitude, double longitude) {
    // fmod keeps the sign, so -106.3 stays negative and becomes 253.7 with the turn added.
    longitude = std::fmod(longitude, 360.0);
    if (longitude < 0) {
        longitude += 360.0;
    }
    latitude = std::clamp(latitude, -89.999, 89.999);
    // A tiny negative longitude can round to exactly 360 after the addition; the limit then keeps
    // it in the last column instead of one past it.
    const int column = std::min(coast.across - 1, static_cast<int>(longitude / coast.binDegrees));
    const int row =
        std::min(coast.down - 1, static_cast<int>((90.0 - latitude) / coast.binDegrees));
    const CoastRowCrossings c = crossingsAlong(coast, row, column, latitude);
    const double x = longitude - column * coast.binDegrees;
    // Counts the crossings strictly west of the place, which relies on the sorted list. With land
    // at the west edge and crossings at 2 and 5 degrees, a place at 3 has one before it and is
    // sea.
    const auto before = std::lower_bound(c.longitudes.begin(), c.longitudes.end(), x);
    return c.westIsLand != ((before - c.longitudes.begin()) % 2 == 1);
}

} // namespace vesk::coast
