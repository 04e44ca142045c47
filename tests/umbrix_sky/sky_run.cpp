// Runs the circumstance screens of umbrix in-process; see sky_run.hpp.
#include "tests/umbrix_sky/sky_run.hpp"

#include "common/startup.hpp"
#include "platform/cp437.hpp"
#include "platform/picture_png.hpp"
#include "umbrix/screens/circumstances.hpp"
#include "umbrix/screens/umbrix_options.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace vesk::umbrix::testing {

// Members are built in the order the header declares them: the scratch directory, the run, the
// frame on the run's machine, then the state on the frame. Each needs the one before it, so that
// order must stay.
SkyRun::SkyRun(const std::string& keys, int screenMode)
    : run(keys), frame(run.machine, umbrixProgramOptions()), state(frame) {
    frame.site.longitude = 12.5;
    frame.site.latitude = 41.9;
    frame.site.placeName = "Roma      ";
    frame.site.versionText = "Vers.2.03";
    frame.site.screenMode = screenMode;
    // Mode 13 starts on the text screen; the two-colour graphics come when the view is drawn.
    run.machine.setScreenForm(screenMode == 12 ? platform::ScreenForm::Vga16
                                               : platform::ScreenForm::Text);
}

// Takes the first slot whose month matches, so a month with two eclipses gives the earlier slot.
// Slots count from 1 and the table from 0.
void SkyRun::chooseEclipse(float year, bool lunar, int month) {
    state.search.body = lunar ? Body::moon : Body::sun;
    ASSERT_TRUE(searchEclipses(year, state.search));
    for (int slot = 1; slot <= state.search.eclipseCount; ++slot) {
        if (state.search.eclipseTable[static_cast<std::size_t>(slot - 1)].month == month) {
            state.search.selectedEclipse = static_cast<std::int16_t>(slot);
            return;
        }
    }
    FAIL() << "no eclipse in month " << month << " of " << year;
}

void SkyRun::open() {
    // next stays empty when the keys run out before the form returns.
    runPiece([this] { next = openCircumstancesForm(state); });
}

void SkyRun::openEclipse(float year, bool lunar, int month) {
    chooseEclipse(year, lunar, month);
    // A failed ASSERT leaves only chooseEclipse, not its caller, so the failure has to be asked
    // for here before opening.
    if (!::testing::Test::HasFatalFailure()) {
        open();
    }
}

void SkyRun::runPiece(const std::function<void()>& piece) {
    // Each piece replaces the outcome of the one before.
    outcome = run.run(piece);
}

std::string SkyRun::text(int row, int column, int count) const {
    // The count is in cells; the UTF-8 result can be longer in bytes, as "╔" is one cell but three
    // bytes.
    return platform::utf8FromCp437(run.text(row, column, count));
}

void SkyRun::writePicture(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(platform::writePicturePng((folder / (name + ".png")).string(),
                                          run.machine.composePicture(), &error))
        << error;
}

std::string typed(const std::string& text) {
    // Seven deletions clear a value as long as "-106.31".
    return "{Del}{Del}{Del}{Del}{Del}{Del}{Del}" + text + "{Enter}";
}

std::string formKeys(const std::string& time, const std::string& longitude,
                     const std::string& latitude, const std::string& pressure,
                     const std::string& temperature, const std::string& height) {
    // The time is typed without clearing the field first. The loop's order must match the order of
    // the form's fields.
    std::string keys = time + "{Enter}";
    for (const std::string* field : {&longitude, &latitude, &pressure, &temperature, &height}) {
        keys += field->empty() ? "{Enter}" : typed(*field);
    }
    return keys;
}

} // namespace vesk::umbrix::testing
