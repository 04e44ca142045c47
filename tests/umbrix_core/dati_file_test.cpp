// The line of DATI.DAT that umbrix hands to ECLIPSE and MAPPA, with its edge
// cases, and its reading.
#include <gtest/gtest.h>

#include <string>

#include "eclipse_geometry/path_table.hpp"
#include "umbrix/core/dati_file.hpp"

namespace vesk::umbrix {
namespace {

using eclipse::sameRequest;

TEST(DatiFile, TheLineOfTheFiveValues) {
    // 11.5 h T.D.T. with 64 s: field 4 is 11.48222..., field 5 is 64.
    const PathRequest v = datiValuesOf(2017, 8, 21, 11.5, 64.0 / 86400.0);
    const std::string line = datiLine(v);
    EXPECT_EQ(line,
              " 2017          8             21            11.482222222222223          64\r\n");
    // An eclipse of the early years at 0h15m T.D.T. with half an hour of
    // T.D.T. - U.T.: field 4 is negative, without a zero before the point.
    const PathRequest early = datiValuesOf(1000, 3, 3, 0.25, 1800.0 / 86400.0);
    EXPECT_EQ(datiLine(early), " 1000          3             3            -.25           1800\r\n");
    // Found by fuzzing: a value of 64 digits or more (read from a damaged
    // file) is written whole too.
    const PathRequest huge{24, 2, 24, 1e90, -1.7976931348623157e308};
    // Every field starts a column of 14 characters; ECLIPSE reads the five back.
    for (const PathRequest& r : {v, early, huge}) {
        const std::optional<PathRequest> back = readDatiText(datiLine(r));
        ASSERT_TRUE(back);
        EXPECT_TRUE(sameRequest(*back, r));
    }
}

TEST(DatiFile, ReadingRefusesWhatIsNotFiveNumbers) {
    for (const char* text :
         {"", " 2017 8 21 18.4\r\n", " 2017 8 21 18.4 70 1\r\n", " 2017 8.5 21 18.4 70\r\n",
          " 2017 13 21 18.4 70\r\n", " 2017 8 21 18,4 70\r\n", " 2017 8 21 nan 70\r\n"}) {
        EXPECT_FALSE(readDatiText(text)) << text;
    }
    // The number-reading rule would join "2017 8" into 20178: the fields are
    // split at blanks first.
    const std::optional<PathRequest> r = readDatiText("2017 8 21 -.5 70\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->year, 2017);
    EXPECT_EQ(r->month, 8);
    EXPECT_EQ(r->hourUt, -0.5);
}

} // namespace
} // namespace vesk::umbrix
