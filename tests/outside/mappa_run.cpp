// MAPPA run headless for the tests; see mappa_run.hpp.
#include "tests/outside/mappa_run.hpp"

#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/path_table.hpp"
#include "outside/mappa/mappa_state.hpp"
#include "umbrix/core/dati_file.hpp"

#include <gtest/gtest.h>

#include <map>

namespace vesk::outside {

const eclipse::PathRequest eclipse2017 =
    umbrix::datiValuesOf(2017, 8, 21, 18.449342727661133, 0.0017410273809722221);
const eclipse::PathRequest eclipse2024{2024, 4, 8, 18.3, 74};
const eclipse::PathRequest eclipse2026{2026, 8, 12, 17.75, 75};

namespace {

/// TRACCIA.DAT as ECLIPSE writes it for the request, computed once.
const std::string& pathFileFor(const eclipse::PathRequest& request) {
    // References returned from here stay valid while later requests add entries, because inserting
    // into a std::map never moves its existing nodes.
    static std::map<std::string, std::string> files;
    // The request's own text is the key, so two requests that print the same line share one
    // computed path.
    const std::string key = eclipse::requestLine(request);
    auto found = files.find(key);
    if (found == files.end()) {
        ephemeris::Ephemeris ephemeris;
        const std::optional<eclipse::ComputedPath> c =
            eclipse::computePath(ephemeris, request, std::nullopt);
        EXPECT_TRUE(c);
        found = files.emplace(key, eclipse::pathFileText(request, &c->path, &c->elements.elements))
                    .first;
    }
    return found->second;
}

} // namespace

// Each call fills a new setup, so a test comparing two moments of a session passes the whole key
// sequence again, with the extra keys at its end.
testsupport::ProgramRun runMappa(const eclipse::PathRequest& request, const std::string& site,
                                 const std::string& keys, const MappaRunOptions& options) {
    testsupport::ProgramRunSetup setup;
    setup.program = "MAPPA";
    setup.entry = &mappaMain;
    // The site argument supplies the leading longitude, latitude and quoted name, with no trailing
    // comma; the mouse field after them is -1 for used and 0 for not.
    setup.siteLine =
        site + ",\"Vers.2.03\",12,10,1," + (options.mouse ? "-1" : "0") + ",\"NOPATH\"\r\n";
    setup.keys = keys;
    setup.extraFiles[umbrix::datiFileName] = umbrix::datiLine(request);
    // Both files come from the same request, which keeps the path table in step with the eclipse
    // data beside it.
    setup.extraFiles[eclipse::pathFileName] = pathFileFor(request);
    for (auto& [name, content] : testsupport::deliveredFiles({"COSTE.DAT"})) {
        setup.extraFiles[name] = content;
    }
    if (!options.png.empty()) {
        setup.pngFile = testsupport::picturePath(options.png);
    }
    return testsupport::runHeadless(setup);
}

} // namespace vesk::outside
