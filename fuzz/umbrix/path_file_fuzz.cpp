// Fuzz target: TRACCIA.DAT of any bytes. The reader either refuses the text
// or gives a request in DATI.DAT's ranges and rows of finite numbers; the
// request line it gives reads back as the same five values.
#include "umbrix/core/path_table.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::umbrix;

namespace {

bool finitePoint(const std::optional<GeoPoint>& point) {
    return !point || (std::isfinite(point->latitude) && std::isfinite(point->longitude));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<PathFile> file =
        readPathFile(std::string(reinterpret_cast<const char*>(data), size));
    if (!file) {
        return 0;
    }
    const PathRequest& r = file->request;
    if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > 31 || !std::isfinite(r.hourUt) ||
        !std::isfinite(r.deltaTSeconds)) {
        std::abort();
    }
    for (const PathRow& row : file->rows) {
        if (!std::isfinite(row.hourUt) || !finitePoint(row.point) || !finitePoint(row.north) ||
            !finitePoint(row.south)) {
            std::abort();
        }
    }
    const std::optional<PathRequest> back = readRequestLine(requestLine(r));
    if (!back || !sameRequest(*back, r)) {
        std::abort();
    }
    return 0;
}
