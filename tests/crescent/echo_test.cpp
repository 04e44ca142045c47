// The echo of the accepted month, written on a headless machine and read
// back: a run cannot see it, as the VGA form draws the picture back over it
// at once and the text form's result screen follows as soon as the month is
// computed.
#include "crescent/screens/crescent_program.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "crescent/screens/month_entry.hpp"
#include "platform/cp437.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"

#include <gtest/gtest.h>

namespace vesk::crescent::testing {
namespace {

std::string cells(const platform::Machine& m, int row, int column, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) {
        text += static_cast<char>(m.cellAt(row, c).code);
    }
    return text;
}

TEST(Echo, MonthAndYearOverTheFieldsLastColumns) {
    platform::HeadlessBackend backend({}, {});
    platform::Machine m(backend);
    common::ProgramFrame frame(m, crescentOptions());
    CrescentState state(frame);
    m.setScreenForm(platform::ScreenForm::Text);
    const std::string field = "021992";
    m.locate(3, 51);
    m.print(field);
    m.setColour(12, 0); // as the field editor leaves it
    state.month = 2;
    state.year = 1992;
    writeEcho(state);
    EXPECT_EQ(cells(m, 3, 51, 11), "0219 2/1992");
    EXPECT_EQ(m.cellAt(3, 55).attribute, 12);
    state.month = 12;
    state.year = 2200;
    writeEcho(state);
    EXPECT_EQ(cells(m, 3, 55, 7), "12/2200");
}

} // namespace
} // namespace vesk::crescent::testing
