// Fuzz target: TRACCIA.DAT of any bytes, as MAPPA reads it. The reader
// either refuses the text or gives a request in DATI.DAT's ranges (whose
// request line reads back as the same five values), rows with finite
// numbers and, with an
// eclipse, elements whose polynomials all have degree + 1 coefficients; the
// local circumstances MAPPA computes from those elements end, with events in
// time order within the elements' span.
#include "eclipse_geometry/path_table.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::eclipse;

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
    const std::optional<PathRequest> back = readRequestLine(requestLine(r));
    if (!back || !sameRequest(*back, r)) {
        std::abort();
    }
    for (const PathRow& row : file->rows) {
        if (!std::isfinite(row.hourUt) || !finitePoint(row.point) || !finitePoint(row.north) ||
            !finitePoint(row.south)) {
            std::abort();
        }
    }
    if (file->rows.empty() != file->kindText.empty() ||
        file->rows.empty() == file->elements.has_value()) {
        std::abort();
    }
    if (!file->elements) {
        return 0;
    }
    const BesselianPolynomials& e = *file->elements;
    for (const TimePolynomial* p :
         {&e.x, &e.y, &e.z, &e.d, &e.mu, &e.l1, &e.l2, &e.tanF1, &e.tanF2}) {
        if (p->coefficients.size() != static_cast<std::size_t>(e.degree) + 1) {
            std::abort();
        }
    }
    const SolarLocalCircumstances local = solarLocalCircumstances(e, {42.85, -106.32, 1560});
    for (std::size_t i = 0; i < local.events.size(); ++i) {
        if (std::fabs(local.events[i].hours) > e.halfSpanHours ||
            (i > 0 && local.events[i].hours < local.events[i - 1].hours)) {
            std::abort();
        }
    }
    return 0;
}
