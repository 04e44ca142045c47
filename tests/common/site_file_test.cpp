// Tests of the site file: its line byte for byte, strict and tolerant reading.
#include "common/site_file.hpp"
#include "tests/common/headless_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace vesk::common;
using vesk::testing::readFile;
using vesk::testing::ScratchDirectory;
using vesk::testing::writeFile;

namespace {

// Returns the record whose written form is the literal line in the first test. The coordinates are
// float values held in wider fields: 41.9f widens to a double that is not quite 41.9, yet the file
// must show the short "41.9". Changing a value here means changing that literal too, and the
// checks elsewhere that name "Roma", mode 12 or 1554.40414507772.
SiteRecord exampleSite() {
    SiteRecord s;
    s.longitude = 12.5f;
    s.latitude = 41.9f;
    // Padded with blanks to ten characters; the blanks belong to the value and must survive
    // writing and reading.
    s.placeName = "Roma      ";
    s.versionText = kVersionText;
    s.screenMode = 12;
    // The timings as the example line holds them (300 x 2000 / 386 rounded to
    // 15 digits; 10 x 2000 / 386 exactly).
    s.mouseRepeatDelay = 1554.40414507772;
    s.mouseRepeatInterval = 10.0 * 2000 / 386;
    s.mouseEnabled = -1;
    s.pathText = "NOPATH";
    return s;
}

/// Writes the site file through a headless Machine, as setup does.
void writeSiteFile(const SiteRecord& site) {
    // A fresh backend and Machine for each call, so nothing passes from a write to a later read
    // except the file in the current scratch directory.
    vesk::platform::HeadlessBackend backend;
    vesk::platform::Machine machine(backend);
    vesk::common::writeSiteFile(machine, site);
}

/// Reads the site file through a headless Machine, as the programs do.
SiteRecord readSiteFile(const SiteFileReading& how) {
    vesk::platform::HeadlessBackend backend;
    vesk::platform::Machine machine(backend);
    return vesk::common::readSiteFile(machine, how);
}

} // namespace

TEST(SiteFile, TheExampleLineByteForByte) {
    ScratchDirectory dir;
    const std::string example = "12.5,41.9,\"Roma      \",\"Vers.2.03\",12,1554.40414507772,"
                                "51.81347150259067,-1,\"NOPATH\"\r\n";
    writeSiteFile(exampleSite());
    EXPECT_EQ(readFile("COORDGEO"), example);
    // Read and written back, it stays as it is.
    writeSiteFile(readSiteFile({9, NumberPrecision::Single, false}));
    // Reading 41.9 in single precision gives back exactly the float that was written, so the
    // second writing finds the same short text.
    EXPECT_EQ(readFile("COORDGEO"), example);
}

TEST(SiteFile, EveryNumberFieldReadsBackExactly) {
    ScratchDirectory dir;
    SiteRecord s = exampleSite();
    // A fixed seed makes each run test the same 200 records, so a failure can be repeated.
    std::uint64_t seed = 99;
    // Steps a 64-bit generator whose multiplication wraps modulo 2^64, as unsigned arithmetic
    // allows. The upper 53 bits divided by 2^53 fit a double exactly and give a value from 0 up
    // to, but not including, 1.
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(seed >> 11) / static_cast<double>(1ull << 53);
    };
    for (int i = 0; i < 200; ++i) {
        // Coordinates are kept in single precision.
        s.longitude = std::nextafter(static_cast<float>(next() * 360 - 180), 0.0f);
        // The product lies from -90 up to just under 90, but the cast to float may round it onto
        // 90. One float step towards zero keeps the size below the limit, so the reader cannot
        // refuse it as off the Earth.
        s.latitude = std::nextafter(static_cast<float>(next() * 180 - 90), 0.0f);
        s.mouseRepeatDelay = next() * 5000;
        // Stays below one third, which covers numbers that have no whole part.
        s.mouseRepeatInterval = next() / 3;
        writeSiteFile(s);
        const SiteRecord back = readSiteFile({9, NumberPrecision::Single, false});
        ASSERT_EQ(back.longitude, s.longitude) << readFile("COORDGEO");
        ASSERT_EQ(back.latitude, s.latitude) << readFile("COORDGEO");
        // The reading asks for single precision, but that narrows only the coordinates: both
        // timings must come back as the same full double.
        ASSERT_EQ(back.mouseRepeatDelay, s.mouseRepeatDelay) << readFile("COORDGEO");
        ASSERT_EQ(back.mouseRepeatInterval, s.mouseRepeatInterval) << readFile("COORDGEO");
    }
}

TEST(SiteFile, RoundTripKeepsSignsAndBlanks) {
    ScratchDirectory dir;
    SiteRecord s = exampleSite();
    s.longitude = -0.5;
    // -33.875 and -0.5 are exact in binary, so the same expected values hold for both precisions
    // in the loop below.
    s.latitude = -33.875f;
    s.placeName = "Lima      ";
    s.screenMode = 13;
    s.mouseEnabled = 0;
    writeSiteFile(s);
    // The writer drops the zero before the point but keeps the sign, so -0.5 stands in the file as
    // "-.5".
    EXPECT_NE(readFile("COORDGEO").find("-.5,"), std::string::npos);
    for (const NumberPrecision p : {NumberPrecision::Double, NumberPrecision::Single}) {
        const SiteRecord back = readSiteFile({9, p, false});
        EXPECT_EQ(back.longitude, -0.5);
        EXPECT_EQ(static_cast<float>(back.latitude), -33.875f);
        EXPECT_EQ(back.placeName, "Lima      ");
        EXPECT_EQ(back.versionText, "Vers.2.03");
        EXPECT_EQ(back.screenMode, 13);
        EXPECT_EQ(back.mouseRepeatDelay, 1554.40414507772);
        EXPECT_EQ(back.mouseRepeatInterval, s.mouseRepeatInterval);
        EXPECT_EQ(back.mouseEnabled, 0);
        EXPECT_EQ(back.pathText, "NOPATH");
    }
    EXPECT_EQ(versionNumberOf("Vers.2.03"), "2.03");
    // A double quote cannot stand in a text field: it is written as a single one.
    s.placeName = "Say \"hi\"  ";
    writeSiteFile(s);
    EXPECT_EQ(readSiteFile({}).placeName, "Say 'hi'  ");
}

TEST(SiteFile, StrictReadingStopsOnAMissingOrShortFile) {
    ScratchDirectory dir;
    EXPECT_THROW(readSiteFile({}), SiteFileError);
    EXPECT_FALSE(vesk::testing::fileThere("COORDGEO")); // the strict reader creates nothing
    // A well-formed line that ends after five of the nine fields: too short for the default
    // reading, enough for a reading of five.
    writeFile("COORDGEO", "12.5,41.9,\"Roma      \",\"Vers.2.03\",12\r\n");
    EXPECT_THROW(readSiteFile({}), SiteFileError);
    // umbrix reads the first five fields only: the rest may be missing or damaged.
    const SiteRecord five = readSiteFile({5, NumberPrecision::Double, false});
    EXPECT_EQ(five.screenMode, 12);
    // After the fifth field come text behind a closing quote, an empty field and a stray byte. A
    // reading of five must not look that far.
    writeFile("COORDGEO", "12.5,41.9,\"Roma      \",\"Vers.2.03\",12,\"x\"y,,\xFF\r\n");
    EXPECT_EQ(readSiteFile({5, NumberPrecision::Double, false}).latitude, 41.9);
    writeFile("COORDGEO", "");
    EXPECT_THROW(readSiteFile({5, NumberPrecision::Double, false}), SiteFileError);
    try {
        readSiteFile({});
    } catch (const SiteFileError& e) {
        // The file is still empty here, so the reading throws. The message must name the file and
        // stay on one line of at most 80 characters, the width of a screen row.
        const std::string message = e.what();
        EXPECT_NE(message.find("COORDGEO"), std::string::npos);
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_LE(message.size(), 80u);
    }
}

TEST(SiteFile, AReadTheMachineRefusesIsAMissingFileAndChangesNothing) {
    ScratchDirectory dir;
    writeSiteFile(exampleSite());
    const std::string before = readFile("COORDGEO");
    for (const auto answer :
         {vesk::platform::FileAnswer::NotPermitted, vesk::platform::FileAnswer::Fail}) {
        vesk::platform::HeadlessBackend backend;
        vesk::platform::Machine machine(backend);
        // Two refusals are set up and each read uses one: the strict read takes the first, the
        // tolerant read the second, and the third read succeeds. Adding or moving a read here
        // shifts that count.
        backend.refuseFileReads(2, answer);
        EXPECT_THROW(vesk::common::readSiteFile(machine, {}), SiteFileError);
        const SiteRecord tolerant =
            vesk::common::readSiteFile(machine, {9, NumberPrecision::Single, true});
        EXPECT_EQ(tolerant.placeName, ""); // the defaults, as for an empty file
        EXPECT_EQ(tolerant.screenMode, 12);
        // The next read is allowed again.
        EXPECT_EQ(vesk::common::readSiteFile(machine, {}).placeName, "Roma      ");
    }
    // Tolerant reading creates a missing file, so this makes sure that a refused read does not
    // replace an existing one with an empty one.
    EXPECT_EQ(readFile("COORDGEO"), before);
}

TEST(SiteFile, ACoordinateOffTheEarthMakesTheFileIncomplete) {
    struct Case {
        const char* longitude;
        const char* latitude;
        bool accepted;
    };
    // The limits themselves are accepted, as -180 and 90 show. 1e39 fits a double but not a float,
    // and -1D400, with D as the exponent letter, is too large for both, so overflow must be
    // refused whatever the precision.
    const Case cases[] = {
        {"1e308", "41.9", false}, {"12.5", "1e308", false},  {"-1D400", "0", false},
        {"180.5", "0", false},    {"0", "-90.01", false},    {"1e39", "0", false},
        {"-180", "90", true},     {"179.99", "-89.9", true},
    };
    for (const Case& c : cases) {
        const std::string line = std::string(c.longitude) + "," + c.latitude +
                                 ",\"Roma      \",\"Vers.2.03\",12,1,1,0,\"NOPATH\"\r\n";
        for (const NumberPrecision precision : {NumberPrecision::Single, NumberPrecision::Double}) {
            SiteFileReading strict{9, precision, false};
            if (c.accepted) {
                const SiteRecord site = parseSiteFile(line, strict);
                const double typed = std::stod(c.longitude);
                // 179.99 has no exact float, so a single-precision reading must give the rounded
                // float and a double reading the typed value.
                EXPECT_EQ(site.longitude, precision == NumberPrecision::Single
                                              ? static_cast<double>(static_cast<float>(typed))
                                              : typed)
                    << line;
                EXPECT_EQ(site.placeName, "Roma      ") << line;
            } else {
                EXPECT_THROW(parseSiteFile(line, strict), SiteFileError) << line;
                // setup's reading keeps the default and goes on.
                const SiteRecord site = parseSiteFile(line, {9, precision, true});
                EXPECT_TRUE(std::fabs(site.longitude) <= 180 && std::fabs(site.latitude) <= 90)
                    << line;
                // The refused coordinate is still passed over as a field, so the place name after
                // it is read from its right position.
                EXPECT_EQ(site.placeName, "Roma      ") << line;
            }
        }
    }
}

TEST(SiteFile, TolerantReadingCreatesTheFileAndKeepsDefaults) {
    ScratchDirectory dir;
    const SiteRecord none = readSiteFile({9, NumberPrecision::Single, true});
    EXPECT_TRUE(vesk::testing::fileThere("COORDGEO"));
    EXPECT_EQ(readFile("COORDGEO"), "");
    EXPECT_EQ(none.screenMode, 12);
    EXPECT_EQ(none.mouseEnabled, 0);
    EXPECT_EQ(none.placeName, "");
    // Only five fields, with blanks around the numbers and a place name without quotes. The four
    // missing fields keep their defaults.
    writeFile("COORDGEO", " 7.25 , -3 ,  Torino   ,\"old\",13\r\n");
    const SiteRecord five = readSiteFile({9, NumberPrecision::Single, true});
    EXPECT_EQ(five.longitude, 7.25);
    EXPECT_EQ(five.latitude, -3);
    EXPECT_EQ(five.versionText, "old");
    EXPECT_EQ(five.screenMode, 13);
    EXPECT_EQ(five.mouseRepeatDelay, 0);
    EXPECT_EQ(five.pathText, "");
}

TEST(SiteFile, CalibrationCountsPassesForOneSecond) {
    vesk::platform::HeadlessBackend backend;
    vesk::platform::Machine machine(backend);
    double delay = 0, interval = 0;
    const double before = backend.elapsedSeconds();
    calibrateRepeatTiming(machine, delay, interval);
    const double took = backend.elapsedSeconds() - before;
    EXPECT_GE(took, 1.0);
    EXPECT_LT(took, 1.01);
    // The two timings come from one pass count with the factors 300 and 10, so their ratio is 30
    // however fast the machine is.
    EXPECT_DOUBLE_EQ(delay / interval, 30.0);
    // Each pass waits two poll ticks and reads the clock (one more tick on
    // the headless clock): about 333 passes in the second.
    const double passes = delay * 386 / 300;
    // The pass count is worked back from delay = passes x 300 / 386; 2000 passes, for instance,
    // give the 1554.404 of the example line.
    EXPECT_NEAR(passes, 1000.0 / 3, 2);
}

TEST(SiteFile, CalibrationEndsAcrossMidnight) {
    vesk::platform::HeadlessBackend backend({2026, 12, 31, 23, 59, 59});
    vesk::platform::Machine machine(backend);
    // Half a second before midnight, so the measured second runs into the next day. A loop that
    // took the plain difference of two times of day would see it turn negative and would not end.
    backend.advance(0.5);
    double delay = 0, interval = 0;
    calibrateRepeatTiming(machine, delay, interval);
    EXPECT_NEAR(delay * 386 / 300, 1000.0 / 3, 2);
}
