// Runs the circumstance screens of umbrix in-process on a headless Machine:
// the eclipse table filled by the search of a year, the site 12.5 E, 41.9 N
// (unless set otherwise), a key script, and what the run left: the next
// screen or how the script ended, the screen, the beeps and tones.
#pragma once

#include "tests/common/headless_fixture.hpp"
#include "umbrix/screens/umbrix_state.hpp"

#include <optional>
#include <string>

namespace vesk::umbrix::testing {

/// The circumstance screens over one eclipse in a scratch directory.
struct SkyRun {
    /// screenMode 12 is the VGA form, 13 the text form.
    explicit SkyRun(const std::string& keys, int screenMode = 12);

    /// Searches the eclipses of `year` (solar, or lunar) and selects the one
    /// of `month`; the test fails when there is none.
    void chooseEclipse(float year, bool lunar, int month);

    /// Runs openCircumstancesForm until it returns or the keys run out.
    void open();

    /// chooseEclipse, then open.
    void openEclipse(float year, bool lunar, int month);

    /// Runs `piece` on this run's Machine, catching the ways it ends.
    void runPiece(const std::function<void()>& piece);

    /// `count` cells from (row, column) as UTF-8.
    std::string text(int row, int column, int count) const;
    int foreground(int row, int column) const { return run.foreground(row, column); }
    int beeps() const { return run.countEvents("beep"); }
    int events(const std::string& event) const { return run.countEvents(event); }
    /// The palette index of the pixel (x, y) of the screen.
    int pixel(int x, int y) const { return run.machine.pixelAt(x, y); }
    /// Writes the picture shown now to build/pictures/NAME.png.
    void writePicture(const std::string& name) const;

    vesk::testing::ScratchDirectory directory;
    vesk::testing::HeadlessRun run;
    common::ProgramFrame frame;
    UmbrixState state;
    std::optional<UmbrixScreen> next; ///< the screen openCircumstancesForm returned
    vesk::testing::Outcome outcome;   ///< how the run ended
};

/// Keys that empty a form field and type `text`, then Enter.
std::string typed(const std::string& text);

/// Keys of the whole form: the time, then longitude, latitude, pressure,
/// temperature and height (an empty text keeps the field's value: Enter).
std::string formKeys(const std::string& time, const std::string& longitude = "",
                     const std::string& latitude = "", const std::string& pressure = "",
                     const std::string& temperature = "", const std::string& height = "");

} // namespace vesk::umbrix::testing
