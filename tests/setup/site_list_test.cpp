// Tests of the site list LOCALITA.ITA.
#include "setup/site_list.hpp"
#include "tools/build-sites/site_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

using vesk::setup::readSiteList;
using vesk::setup::SiteList;
using vesk::setup::siteListText;

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(SiteList, ReadsThreeFieldsPerEntryAsTheFileGives) {
    const std::string content = "\"Longer than ten\",12.5,41.9\r\n"
                                "\"Mid\",-.5,.25\r\n"
                                "  Bare name ,1E1,-2D-1\r\n"
                                "\"A, comma\",  3 ,  -4\r\n"
                                "\"Last\",7\r\n";
    const SiteList list = readSiteList(content);
    ASSERT_EQ(list.entriesRead, 5);
    EXPECT_EQ(list.entries[0].name, "Longer tha");
    EXPECT_FLOAT_EQ(list.entries[0].longitude, 12.5f);
    EXPECT_FLOAT_EQ(list.entries[0].latitude, 41.9f);
    EXPECT_EQ(list.entries[1].name, "Mid       ");
    EXPECT_FLOAT_EQ(list.entries[1].longitude, -0.5f);
    EXPECT_FLOAT_EQ(list.entries[1].latitude, 0.25f);
    EXPECT_EQ(list.entries[2].name, "Bare name ");
    EXPECT_FLOAT_EQ(list.entries[2].longitude, 10.0f);
    EXPECT_FLOAT_EQ(list.entries[2].latitude, -0.2f);
    EXPECT_EQ(list.entries[3].name, "A, comma  ");
    EXPECT_FLOAT_EQ(list.entries[3].latitude, -4.0f);
    // The file ends inside the last entry: its latitude stays 0.
    EXPECT_EQ(list.entries[4].name, "Last      ");
    EXPECT_FLOAT_EQ(list.entries[4].longitude, 7.0f);
    EXPECT_FLOAT_EQ(list.entries[4].latitude, 0.0f);
    // Entries the file does not supply stay empty.
    EXPECT_EQ(list.entries[5].name, std::string(10, ' '));
    EXPECT_FLOAT_EQ(list.entries[23].longitude, 0.0f);
}

TEST(SiteList, StopsAfterEntry24) {
    std::string content;
    for (int i = 1; i <= 30; ++i) {
        content += "\"S" + std::to_string(i) + "\"," + std::to_string(i) + ",1\r\n";
    }
    const SiteList list = readSiteList(content);
    EXPECT_EQ(list.entriesRead, 24);
    EXPECT_EQ(list.entries[23].name, "S24       ");
    EXPECT_TRUE(readSiteList("").entriesRead == 0 && readSiteList("\r\n\x1A").entriesRead == 0);
    // A number beyond single precision is kept as its largest value.
    const SiteList huge = readSiteList("\"Far\",1E39,-1D300\r\n");
    EXPECT_EQ(huge.entries[0].longitude, std::numeric_limits<float>::max());
    EXPECT_EQ(huge.entries[0].latitude, -std::numeric_limits<float>::max());
}

TEST(SiteList, ADamagedEntryKeepsTheTextItWasReadWith) {
    struct Case {
        const char* content;
        const char* kept; ///< damagedText of the first entry
    };
    const Case cases[] = {
        {"\"Far\",1E39,-1D300\r\n", "\"Far\",1E39,-1D300"},
        {"\"Nan\", NaN ,41.9\n\"Next\",1,2", "\"Nan\", NaN ,41.9"},
        {"\"Inf\",12,-Infinity", "\"Inf\",12,-Infinity"},
        {"\"No latitude\",nan", "\"No latitude\",nan,0"}, // the 0 it was read as
        {"\"Open\",1e39,\"5", "\"Open\",1e39,\"5\""},     // closed where the file ended
        // An empty field at the line's end would take the next entry's name:
        // the three texts are written quoted.
        {",+inf,,,", "\"\",\"+inf\",\"\""},
        {"\"Sound\",1,2\r\n", ""},
        {"\"Banana\",banana,3\r\n", ""}, // no number at all: read as 0, as designed
    };
    for (const Case& c : cases) {
        const SiteList list = readSiteList(c.content);
        EXPECT_EQ(list.entries[0].damagedText, c.kept) << c.content;
        EXPECT_EQ(vesk::setup::usableSite(list.entries[0]), *c.kept == 0) << c.content;
        const std::string text = siteListText(list);
        if (*c.kept != 0) {
            EXPECT_EQ(text.substr(0, std::strlen(c.kept) + 2), std::string(c.kept) + "\r\n");
        }
        // Written and read back: 24 entries, the damaged one as it was.
        const SiteList back = readSiteList(text);
        EXPECT_EQ(back.entriesRead, 24) << c.content;
        EXPECT_EQ(back.entries[0].damagedText, c.kept) << c.content;
        EXPECT_EQ(back.entries[1].name, list.entries[1].name) << c.content;
    }
    // A site out of the range of the Earth's coordinates is no usable site.
    EXPECT_FALSE(vesk::setup::usableSite(readSiteList("\"Odd\",181,0").entries[0]));
    EXPECT_FALSE(vesk::setup::usableSite(readSiteList("\"Odd\",0,-90.5").entries[0]));
    EXPECT_TRUE(vesk::setup::usableSite(readSiteList("\"Edge\",-180,90").entries[0]));
}

TEST(SiteList, WritesAll24EntriesAndReadsThemBack) {
    SiteList list = readSiteList("\"Roma\",12.5,41.9\r\n\"West\",-0.5,-33.25\r\n");
    list.entries[22].name = "Mine      ";
    list.entries[22].longitude = 180;
    list.entries[22].latitude = 89.999f;
    const std::string text = siteListText(list);
    const std::string blank = "\"          \",0,0\r\n";
    std::string expected = "\"Roma      \",12.5,41.9\r\n\"West      \",-.5,-33.25\r\n";
    for (int i = 3; i <= 22; ++i) {
        expected += blank;
    }
    expected += "\"Mine      \",180,89.999\r\n" + blank;
    EXPECT_EQ(text, expected);
    const SiteList back = readSiteList(text);
    EXPECT_EQ(back.entriesRead, 24);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(back.entries[i].name, list.entries[i].name);
        EXPECT_EQ(back.entries[i].longitude, list.entries[i].longitude);
        EXPECT_EQ(back.entries[i].latitude, list.entries[i].latitude);
    }
}

TEST(SiteList, RewritingKeepsEveryCoordinateExactly) {
    // Entries the user never touched read back the very same value, however
    // many digits it takes (179.99999 is not rounded to 180).
    SiteList list = readSiteList("\"Edge\",179.99999,-89.99999\r\n\"Fine\",12.345678,0.1\r\n");
    EXPECT_EQ(readSiteList(siteListText(list)).entries[0].longitude, 179.99999f);
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (std::size_t i = 2; i < 24; ++i) {
        list.entries[i].longitude = next() * 360 - 180;
        list.entries[i].latitude = next() * 180 - 90;
    }
    for (int rewrite = 0; rewrite < 2; ++rewrite) {
        const SiteList back = readSiteList(siteListText(list));
        for (std::size_t i = 0; i < 24; ++i) {
            EXPECT_EQ(back.entries[i].longitude, list.entries[i].longitude) << i;
            EXPECT_EQ(back.entries[i].latitude, list.entries[i].latitude) << i;
        }
        list = back;
    }
}

TEST(SiteList, NameThatTheQuotedFormCannotHoldIsWrittenSafely) {
    // An unquoted name may hold a double quote; written back it must not
    // break the line into extra fields.
    SiteList list = readSiteList("Ab\"cd,1,2\r\n");
    ASSERT_EQ(list.entries[0].name, "Ab\"cd     ");
    const SiteList back = readSiteList(siteListText(list));
    EXPECT_EQ(back.entries[0].name, "Ab'cd     ");
    EXPECT_FLOAT_EQ(back.entries[0].latitude, 2.0f);
    EXPECT_EQ(back.entries[1].name, std::string(10, ' '));
}

TEST(SiteSource, RefusesFaultyLines) {
    const std::string cases[] = {
        "Rome | 12.5\n",               // two fields
        "Rome | 12.5 | 41.9 | 3\n",    // four fields
        " | 12.5 | 41.9\n",            // no name
        "Eleven char | 12.5 | 41.9\n", // name too long
        "Ro\"me | 12.5 | 41.9\n",      // double quote
        "Rome | 12,5 | 41.9\n",        // not a decimal number
        "Rome | 1E1 | 41.9\n",         // not plain decimal
        "Rome | 180.01 | 41.9\n",      // longitude out of range
        "Rome | 12.5 | -90.5\n",       // latitude out of range
        "Rome | 12.5 | -nan\n",        // not a number
        "Rome | inf | 41.9\n",         // infinite
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(vesk::tools::readSiteSource(text), vesk::tools::SiteSourceError) << text;
    }
    std::string tooMany;
    for (int i = 0; i < 23; ++i) {
        tooMany += std::string("S") + std::to_string(i) + " | 1 | 1\n";
    }
    EXPECT_THROW(vesk::tools::readSiteSource(tooMany), vesk::tools::SiteSourceError);
    const SiteList list =
        vesk::tools::readSiteSource("# comment\n\n  Rome | 12.4964 | 41.9028  \r\n");
    EXPECT_EQ(vesk::tools::buildSiteListFile(list), "\"Rome      \",12.4964,41.9028\r\n");
}

TEST(SiteSource, TheBuiltListHoldsTheSourceCoordinatesExactly) {
    // Found by fuzzing: nine digits that seven would round.
    const SiteList source = vesk::tools::readSiteSource("Greenwich | -0.0015 | 51.4778326\n");
    const SiteList built = readSiteList(vesk::tools::buildSiteListFile(source));
    ASSERT_EQ(built.entriesRead, 1);
    EXPECT_EQ(built.entries[0].longitude, -0.0015f);
    EXPECT_EQ(built.entries[0].latitude, 51.4778326f);
}

TEST(SiteSource, DeliveredListHolds22SitesAroundTheWorld) {
    const std::string source = fileText(VESK_SOURCE_DIR "/data/sites/localita.txt");
    const std::string delivered = fileText(VESK_BINARY_DIR "/delivered/LOCALITA.ITA");
    ASSERT_FALSE(delivered.empty()) << "the build makes delivered/LOCALITA.ITA";
    const SiteList expected = vesk::tools::readSiteSource(source);
    const SiteList list = readSiteList(delivered);
    ASSERT_EQ(list.entriesRead, 22);
    std::set<std::string> names;
    bool north = false, south = false, east = false, west = false;
    for (int i = 0; i < 22; ++i) {
        const auto& entry = list.entries[static_cast<std::size_t>(i)];
        EXPECT_NE(entry.name[0], ' ');
        names.insert(entry.name);
        // Written with the digits of single precision: read back exactly.
        EXPECT_EQ(entry.longitude, expected.entries[static_cast<std::size_t>(i)].longitude);
        EXPECT_EQ(entry.latitude, expected.entries[static_cast<std::size_t>(i)].latitude);
        north |= entry.latitude > 30;
        south |= entry.latitude < -30;
        east |= entry.longitude > 90;
        west |= entry.longitude < -90;
    }
    EXPECT_EQ(names.size(), 22u);
    EXPECT_TRUE(north && south && east && west);
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), '\n'), 22);
}

TEST(SiteSource, DeliveredSitesLieAtTheirLandmarks) {
    // Each site within 0.01 degree of the place it stands for: the
    // observatory itself, or a landmark at the heart of the city.
    struct Landmark {
        const char* name;
        double latitude, longitude; // degrees, north and east positive
    };
    const Landmark landmarks[] = {
        {"Rome      ", 41.9026, 12.4958},   // Piazza della Repubblica
        {"Greenwich ", 51.4778, -0.0015},   // Airy transit circle
        {"Paris     ", 48.8564, 2.3525},    // Hotel de Ville
        {"Berlin    ", 52.5186, 13.4081},   // Rotes Rathaus
        {"Moscow    ", 55.7539, 37.6208},   // Red Square
        {"Athens    ", 37.9841, 23.7280},   // Omonia Square
        {"Cairo     ", 30.0444, 31.2357},   // Tahrir Square
        {"Nairobi   ", -1.2864, 36.8172},   // central business district
        {"Cape Town ", -33.9253, 18.4233},  // City Hall
        {"Tokyo     ", 35.6896, 139.6917},  // Metropolitan Government, Shinjuku
        {"Beijing   ", 39.9055, 116.3976},  // Tiananmen Square
        {"New Delhi ", 28.6139, 77.2090},   // Rajpath
        {"New York  ", 40.7127, -74.0059},  // City Hall
        {"Mexico    ", 19.4326, -99.1332},  // Zocalo
        {"Kitt Peak ", 31.9583, -111.5967}, // national observatory
        {"Mauna Kea ", 19.8207, -155.4683}, // summit
        {"Rio       ", -22.9112, -43.1762}, // Cinelandia
        {"B. Aires  ", -34.6037, -58.3816}, // Obelisco
        {"Paranal   ", -24.6275, -70.4044}, // Very Large Telescope
        {"Sydney    ", -33.8732, 151.2061}, // Town Hall
        {"Auckland  ", -36.8485, 174.7622}, // Sky Tower
        {"McMurdo   ", -77.8464, 166.6683}, // the station
    };
    const SiteList list = readSiteList(fileText(VESK_BINARY_DIR "/delivered/LOCALITA.ITA"));
    ASSERT_EQ(list.entriesRead, 22);
    for (std::size_t i = 0; i < 22; ++i) {
        const auto& entry = list.entries[i];
        EXPECT_EQ(entry.name, landmarks[i].name);
        EXPECT_NEAR(entry.latitude, landmarks[i].latitude, 0.01) << landmarks[i].name;
        EXPECT_NEAR(entry.longitude, landmarks[i].longitude, 0.01) << landmarks[i].name;
    }
}
