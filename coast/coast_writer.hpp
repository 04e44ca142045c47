// The writing side of COSTE.DAT (coast_format.hpp): the bytes of a coastline
// file built bin by bin, as tools/build-coast converts the shorelines.
#pragma once

#include "coast/coast_format.hpp"

#include <string>
#include <vector>

namespace vesk::coast {

/// One shoreline piece of a bin, its points in stored units.
using StoredSegment = std::vector<StoredPoint>;

/// Builds a coastline file. Bins are added in the file's order: rows from
/// the north, columns eastward from longitude 0.
class CoastFileWriter {
  public:
    /// A grid of `across` x `down` bins of `binMinutes` minutes of arc.
    /// Throws std::invalid_argument unless the grid covers the world once
    /// (across x binMinutes = 360 degrees, down x binMinutes = 180 degrees).
    CoastFileWriter(int across, int down, int binMinutes);

    /// Adds the next bin: the level at its south-west corner (0 to 255) and
    /// its shoreline pieces. Throws std::length_error when the grid is full
    /// or a count does not fit the file's 16 bits, std::invalid_argument for
    /// a level out of range.
    void addBin(int cornerLevel, const std::vector<StoredSegment>& segments);

    /// The file's bytes. Throws std::logic_error before the last bin is added.
    const std::string& bytes() const;

  private:
    std::string bytes_;
    long binsLeft_ = 0;
};

} // namespace vesk::coast
