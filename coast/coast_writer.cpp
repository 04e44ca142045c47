// The writing side of COSTE.DAT; see coast_writer.hpp.
#include "coast/coast_writer.hpp"

#include <limits>
#include <stdexcept>

namespace vesk::coast {

namespace {

constexpr std::size_t largestCount = std::numeric_limits<std::uint16_t>::max();

// Low byte first, as the file layout asks. Higher bits are dropped silently, so callers must make
// sure the value fits 16 bits.
void put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

} // namespace

CoastFileWriter::CoastFileWriter(int across, int down, int binMinutes) : bytes_(fileMagic) {
    // With both factors at least 1 and a product of 21600 or 10800, each header value fits 16
    // bits. A 10-degree grid is 36, 18 and 600.
    if (across <= 0 || down <= 0 || binMinutes <= 0 || across * binMinutes != 360 * 60 ||
        down * binMinutes != 180 * 60) {
        throw std::invalid_argument("coastline bins do not cover the world once");
    }
    put16(bytes_, static_cast<unsigned>(across));
    put16(bytes_, static_cast<unsigned>(down));
    put16(bytes_, static_cast<unsigned>(binMinutes));
    // The countdown ties the calls together: addBin refuses once it reaches 0, and bytes() refuses
    // until then. A 36 x 18 grid needs 648 bins.
    binsLeft_ = static_cast<long>(across) * down;
}

void CoastFileWriter::addBin(int cornerLevel, const std::vector<StoredSegment>& segments) {
    if (binsLeft_ == 0) {
        throw std::length_error("more coastline bins than the grid holds");
    }
    if (cornerLevel < 0 || cornerLevel > 255) {
        throw std::invalid_argument("coastline level out of range");
    }
    // The counts are stored in 16 bits, so 65536 pieces would be written as 0 and everything after
    // them misread.
    if (segments.size() > largestCount) {
        throw std::length_error("too many shoreline pieces in one bin");
    }
    for (const StoredSegment& segment : segments) {
        if (segment.size() > largestCount) {
            throw std::length_error("too many points in one shoreline piece");
        }
    }
    // Checked whole before any byte is written: a refused bin leaves the
    // file as it was.
    bytes_.push_back(static_cast<char>(cornerLevel));
    put16(bytes_, static_cast<unsigned>(segments.size()));
    for (const StoredSegment& segment : segments) {
        put16(bytes_, static_cast<unsigned>(segment.size()));
        for (const StoredPoint& p : segment) {
            put16(bytes_, p.east);
            put16(bytes_, p.north);
        }
    }
    // Counted only once the bin is written in full, so a refused bin can be corrected and added
    // again.
    --binsLeft_;
}

// Returns a reference to the writer's own string, valid only as long as the writer lives.
const std::string& CoastFileWriter::bytes() const {
    if (binsLeft_ != 0) {
        throw std::logic_error("coastline file has bins still to add");
    }
    return bytes_;
}

} // namespace vesk::coast
