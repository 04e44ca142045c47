// MAPPA run headless for the tests of its panel and its pointer: the path
// file of an eclipse as ECLIPSE writes it (computed once a test program),
// the delivered coastlines, and a site file at a chosen place.
#pragma once

#include "eclipse_geometry/solar_path.hpp"
#include "tests/support/program_run.hpp"

#include <string>

namespace vesk::outside {

/// The requests umbrix writes for the eclipses of 21 August 2017, 8 April
/// 2024 and 12 August 2026 (DATI.DAT's five values).
extern const eclipse::PathRequest eclipse2017, eclipse2024, eclipse2026;

/// How a run is set up beyond its eclipse, site and keys.
struct MappaRunOptions {
    std::string png;    ///< a picture to write under build/pictures/, if named
    bool mouse = false; ///< the site file enables the mouse
};

/// MAPPA on the eclipse of `request` with the site file at `site`
/// ("longitude,latitude,\"NAME\"") and `keys` typed.
testsupport::ProgramRun runMappa(const eclipse::PathRequest& request, const std::string& site,
                                 const std::string& keys, const MappaRunOptions& options = {});

/// The same with a picture named `png`.
inline testsupport::ProgramRun runMappa(const eclipse::PathRequest& request,
                                        const std::string& site, const std::string& keys,
                                        const std::string& png) {
    return runMappa(request, site, keys, MappaRunOptions{png, false});
}

} // namespace vesk::outside
