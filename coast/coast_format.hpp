// The layout of COSTE.DAT, the coastlines MAPPA draws: the GSHHG shorelines
// cut into bins of 10 x 10 degrees, as vectors, with the level (0 sea, 1 land,
// 2 lake, 3 island in a lake, 4 pond) at each bin's south-west corner, so that
// land can be filled at any zoom by counting crossings from that corner.
//
// Layout (little-endian): the 8 bytes "VCOAST1\n"; uint16 bins across,
// bins down, bin size in minutes of arc; then for every bin, rows from the
// north, columns eastward from longitude 0: uint8 level of the south-west
// corner, uint16 segment count, and per segment uint16 point count followed
// by the points as uint16 pairs (east, north) in 1/65535 of the bin size
// from the south-west corner.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vesk::coast {

/// The first bytes of the file.
inline constexpr char fileMagic[] = "VCOAST1\n";
inline constexpr std::size_t fileMagicLength = sizeof fileMagic - 1;
/// The file's name in the run directory.
inline constexpr char fileName[] = "COSTE.DAT";
/// A stored coordinate of this value lies on the bin's east or north edge.
inline constexpr unsigned binEdgeUnits = 65535;

/// A shoreline point as the file stores it: east and north of its bin's
/// south-west corner, in 1/binEdgeUnits of the bin size.
struct StoredPoint {
    std::uint16_t east = 0;
    std::uint16_t north = 0;
};

} // namespace vesk::coast
