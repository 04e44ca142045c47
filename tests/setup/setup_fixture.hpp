// Runs setup headless in a scratch directory holding a site list.
#pragma once

#include "common/number_templates.hpp"
#include "setup/setup_state.hpp"
#include "tests/common/headless_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vesk::testing {

/// The site list the build delivers.
inline std::string deliveredSiteList() {
    return readFile(VESK_BINARY_DIR "/delivered/LOCALITA.ITA");
}

/// A list of `count` sites "Site 1".. with longitude n and latitude -n.
inline std::string numberedSiteList(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
        text += "\"Site " + std::to_string(n) + "\"," + std::to_string(n) + ",-" +
                std::to_string(n) + "\r\n";
    }
    return text;
}

/// A scratch directory with LOCALITA.ITA and, when given, COORDGEO.
struct SetupDirectory {
    explicit SetupDirectory(const std::string& siteList = deliveredSiteList(),
                            const std::string* siteFile = nullptr) {
        writeFile("LOCALITA.ITA", siteList);
        if (siteFile != nullptr) {
            writeFile("COORDGEO", *siteFile);
        }
    }
    ScratchDirectory directory;
};

/// Runs setup with `run`'s key script.
inline Outcome runSetup(HeadlessRun& run) {
    return run.run([&run] { setup::setupMain(run.machine); });
}

/// The site file line setup writes, with the two timings of a calibration
/// that counted `passes` passes.
inline std::string expectedSiteLine(const std::string& head, int screenMode, double passes,
                                    int mouseEnabled) {
    return head + ",\"Vers.2.03\"," + std::to_string(screenMode) + "," +
           common::fieldNumberText(300 * passes / 386) + "," +
           common::fieldNumberText(10 * passes / 386) + "," + std::to_string(mouseEnabled) +
           ",\"NOPATH\"\r\n";
}

/// The passes of the calibration behind a written site file line: the sixth
/// field times 386 / 300. On the virtual clock each pass of the calibration
/// takes three poll ticks of 1 ms, so one second makes about 333 passes; the
/// count must come out whole.
inline double calibratedPasses(const std::string& line) {
    std::size_t start = 0;
    for (int field = 1; field < 6; ++field) {
        start = line.find(',', start) + 1;
    }
    const double passes = std::stod(line.substr(start)) * 386 / 300;
    EXPECT_NEAR(passes, 1000.0 / 3, 2);
    EXPECT_NEAR(passes, std::round(passes), 1e-9);
    return std::round(passes);
}

} // namespace vesk::testing
