// COSTE.DAT, the coastlines MAPPA draws: the GSHHG shorelines cut into bins
// of 10 x 10 degrees, as vectors, with the level (0 sea, 1 land, 2 lake, 3
// island in a lake, 4 pond) at each bin's south-west corner, so that land can
// be filled at any zoom by counting crossings from that corner.
//
// Layout (little-endian): the 8 bytes "VCOAST1\n"; uint16 bins across,
// bins down, bin size in minutes of arc; then for every bin, rows from the
// north, columns eastward from longitude 0: uint8 level of the south-west
// corner, uint16 segment count, and per segment uint16 point count followed
// by the points as uint16 pairs (east, north) in 1/65535 of the bin size
// from the south-west corner.
#pragma once

inline constexpr char coastFileMagic[] = "VCOAST1\n";
inline constexpr char coastFileName[] = "COSTE.DAT";
