// build-coast: converts the binned GSHHG shorelines of gmt-gshhg-low (a
// netCDF file of the Generic Mapping Tools' data, Wessel and Smith, LGPL) into
// COSTE.DAT (coast/coast_format.hpp). Antarctica is kept with its ice front; the
// grounding-line segments (level 6) are left out.
//
//     build-coast OUTPUT binned_GSHHS_l.nc
#include "coast/coast_writer.hpp"
#include "tools/builder_io.hpp"

#include <netcdf.h>

#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The netCDF file, closed at the end.
struct NetcdfFile {
    // Negative means no open file, and the destructor then closes nothing.
    int id = -1;
    ~NetcdfFile() {
        if (id >= 0) {
            nc_close(id);
        }
    }
};

// Reads a whole variable, choosing the netCDF call by the width of T: two bytes as short,
// otherwise int. The count must match the variable's length in the file, since nc_get_var takes no
// size. False means the variable is absent or the read failed.
template <typename T>
bool readVariable(int file, const char* name, std::vector<T>& values, std::size_t count) {
    int var = 0;
    if (nc_inq_varid(file, name, &var) != NC_NOERR) {
        return false;
    }
    values.resize(count);
    if constexpr (sizeof(T) == 2) {
        return nc_get_var_short(file, var, reinterpret_cast<short*>(values.data())) == NC_NOERR;
    } else {
        return nc_get_var_int(file, var, reinterpret_cast<int*>(values.data())) == NC_NOERR;
    }
}

// Goes through a vector of one element to reuse readVariable; value stays unchanged on failure.
bool readScalar(int file, const char* name, int& value) {
    std::vector<int> v;
    if (!readVariable(file, name, v, 1)) {
        return false;
    }
    value = v[0];
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-coast OUTPUT binned_GSHHS_l.nc\n";
        return 2;
    }
    NetcdfFile nc;
    if (nc_open(argv[2], NC_NOWRITE, &nc.id) != NC_NOERR) {
        std::cerr << "build-coast: cannot open " << argv[2] << "\n";
        return 1;
    }
    int binSize = 0, across = 0, down = 0, bins = 0, segments = 0, points = 0;
    std::vector<int> firstSegment, segmentInfo, firstPoint;
    std::vector<std::int16_t> nodeLevels, segmentCounts, dx, dy;
    bool ok = readScalar(nc.id, "Bin_size_in_minutes", binSize) &&
              readScalar(nc.id, "N_bins_in_360_longitude_range", across) &&
              readScalar(nc.id, "N_bins_in_180_degree_latitude_range", down) &&
              readScalar(nc.id, "N_bins_in_file", bins) &&
              readScalar(nc.id, "N_segments_in_file", segments) &&
              readScalar(nc.id, "N_points_in_file", points);
    // The grid must multiply out before bins serves as an array length: 18 across and 9 down need
    // 162 bins. The && chain stops at the first failed read, so no later array is sized from a
    // count that was not read.
    ok = ok && bins == across * down &&
         readVariable(nc.id, "Id_of_first_segment_in_a_bin", firstSegment, bins) &&
         readVariable(nc.id, "Embedded_node_levels_in_a_bin", nodeLevels, bins) &&
         readVariable(nc.id, "N_segments_in_a_bin", segmentCounts, bins) &&
         readVariable(nc.id, "Embedded_npts_levels_exit_entry_for_a_segment", segmentInfo,
                      segments) &&
         readVariable(nc.id, "Id_of_first_point_in_a_segment", firstPoint, segments) &&
         readVariable(nc.id, "Relative_longitude_from_SW_corner_of_bin", dx, points) &&
         readVariable(nc.id, "Relative_latitude_from_SW_corner_of_bin", dy, points);
    if (!ok) {
        std::cerr << "build-coast: " << argv[2] << " is not a binned GSHHG file\n";
        return 1;
    }
    try {
        vesk::coast::CoastFileWriter file(across, down, binSize);
        // addBin gets no bin number, so bins go in by file order, and one left without segments is
        // still added to keep later bins in place.
        for (int b = 0; b < bins; ++b) {
            std::vector<vesk::coast::StoredSegment> kept;
            for (int s = firstSegment[b]; s < firstSegment[b] + segmentCounts[b]; ++s) {
                // Bits 6 to 8 hold the level and the bits from 9 up the point count. For 2432,
                // shifting by 6 gives 38, whose low three bits are 6, so the segment is skipped;
                // 2112 gives level 1 and 4 points.
                if (((segmentInfo[s] >> 6) & 7) == 6) {
                    continue; // a grounding line of Antarctica
                }
                const int n = segmentInfo[s] >> 9;
                // The reference stays valid while the points are added, as kept grows again only
                // at the next segment.
                vesk::coast::StoredSegment& segment = kept.emplace_back();
                for (int p = firstPoint[s]; p < firstPoint[s] + n; ++p) {
                    // Offsets are unsigned 16-bit values read through a signed type; the cast
                    // restores the upper half, so -1 becomes 65535.
                    segment.push_back(
                        {static_cast<std::uint16_t>(dx[p]), static_cast<std::uint16_t>(dy[p])});
                }
            }
            // The corner levels are packed three bits each, south-west first.
            file.addBin((static_cast<std::uint16_t>(nodeLevels[b]) >> 9) & 7, kept);
        }
        // Stays inside the try, so an exception from building the bytes is also reported and ends
        // with status 1.
        return vesk::tools::writeDeliveredFile("build-coast", argv[1], file.bytes());
    } catch (const std::exception& e) {
        std::cerr << "build-coast: " << argv[2] << ": " << e.what() << "\n";
        return 1;
    }
}
