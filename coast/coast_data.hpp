// The coastlines of COSTE.DAT in memory (the layout is in coast_format.hpp):
// per bin of the world, the level at its south-west corner and its shoreline
// segments, and the land test that fills land at any zoom by counting
// shoreline crossings from that corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesk::coast {

/// A point of a shoreline, degrees (longitude 0 to 360 east).
struct CoastPoint {
    float longitude = 0;
    float latitude = 0;
};

/// One bin of the world: the level at its south-west corner (0 sea, 1 land,
/// 2 lake, 3 island in a lake, 4 pond) and its shoreline pieces.
struct CoastBin {
    int cornerLevel = 0;
    std::vector<std::vector<CoastPoint>> segments;
};

/// The whole file: bins in rows from the north, columns east from longitude 0.
struct CoastData {
    int across = 0;
    int down = 0;
    double binDegrees = 0;
    std::vector<CoastBin> bins;
};

/// The coastlines of the bytes of COSTE.DAT; nothing when they are not such
/// a file (wrong mark, cut short, a point count past the end).
std::optional<CoastData> parseCoastData(const std::string& bytes);

/// The west-to-east crossings of the shorelines of one bin along a parallel:
/// the longitudes (degrees within the bin, from its west edge) where the
/// level changes, sorted, and whether the bin's west edge is land there.
struct CoastRowCrossings {
    bool westIsLand = false;
    std::vector<double> longitudes;
};

/// The crossings of bin (row, column) along latitude (degrees).
CoastRowCrossings crossingsAlong(const CoastData& coast, int row, int column, double latitude);

/// True when the place (degrees; any longitude) is land (an odd level).
bool isLand(const CoastData& coast, double latitude, double longitude);

} // namespace vesk::coast
