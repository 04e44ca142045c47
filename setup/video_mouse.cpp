// setup's questions of the video mode and the mouse; see video_mouse.hpp.
#include "setup/video_mouse.hpp"

#include "common/field_editor.hpp"
#include "common/rounding.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "setup/setup_state.hpp"

namespace vesk::setup {

using platform::Colour;

using platform::Machine;

namespace {

// The longer of the two prompts, the mouse question, starts at column 25 and fills 27 columns up
// to 51, so a field at 53 stays clear of it.
constexpr int kAnswerColumn = 53;
constexpr int kVideoRow = 12;
constexpr int kMouseRow = 14;

/// Asks a one-character answer at `row`, pre-filled with `preset`, until
/// `accept` gives a value for it, which goes to `value`; a refused answer
/// beeps and is asked again. False on Esc.
bool askAnswer(Machine& m, int row, const std::string& preset,
               std::optional<int> (*accept)(const std::string&), int& value) {
    for (;;) {
        // Each round starts from the preset again, so a refused text is not offered back.
        std::string answer = preset;
        common::FieldResult result = common::FieldResult::Enter;
        common::editField(m, row, kAnswerColumn, 1, 2, answer, result);
        if (result == common::FieldResult::Escape) {
            return false;
        }
        // The test is whether a value is present, not whether it is non-zero: the mouse answer "N"
        // gives 0 and must count as accepted.
        if (const std::optional<int> accepted = accept(answer)) {
            value = *accepted;
            return true;
        }
        m.beep();
    }
}

} // namespace

void drawVideoWindow(SetupState& state) {
    Machine& m = state.frame.machine;
    const common::TextWindowSpec window{
        .top = 7,
        .left = 10,
        .bottom = 16,
        .right = 70,
        .style = 2,
        .borderFg = Colour::lightCyan,
        .borderBg = Colour::blue,
        .fillFg = Colour::lightCyan,
        .fillBg = Colour::blue,
        .fillChar = 32,
        .shadow = 1,
        .title = {}, // none
    };
    common::drawTextWindow(m, window);
    m.setForeground(Colour::yellow);
    m.locate(9, 24);
    m.print("What video mode are you using ?");
    m.locate(10, 14);
    // Prints on from the cursor, so the blanks leading `number` set the gap before each answer and
    // both land on row 10.
    const auto answer = [&m](const char* number, const char* mode) {
        m.setForeground(Colour::lightRed);
        m.print(number);
        m.setForeground(Colour::yellow);
        m.print(" = ");
        m.setForeground(Colour::lightCyan);
        m.print(mode);
    };
    answer("            1", "VGA");
    answer("            2", "MCGA");
    m.setForeground(Colour::yellow);
    m.locate(kVideoRow, 25);
    m.print("Video Mode  : ");
}

std::optional<int> screenModeFromAnswer(const std::string& answer) {
    const double value = platform::readNumber(answer);
    // The range is tested before rounding: 0.6 is refused although 0.6 + 11 would round to 12.
    if (answer.empty() || answer[0] == ' ' || value > 2 || value < 1) {
        return std::nullopt;
    }
    return static_cast<int>(common::nearest(value + 11));
}

bool askVideoMode(SetupState& state) {
    common::SiteRecord& site = state.frame.site;
    // Any stored mode other than 12 is offered as "2", so accepting the preset unchanged turns it
    // into 13.
    return askAnswer(state.frame.machine, kVideoRow, site.screenMode == 12 ? "1" : "2",
                     screenModeFromAnswer, site.screenMode);
}

std::optional<int> mouseEnabledFromAnswer(const std::string& answer) {
    // The match is exact: a lower-case "y" arriving here gives nothing and is asked again.
    if (answer == "Y") {
        return -1;
    }
    if (answer == "N") {
        return 0;
    }
    return std::nullopt;
}

bool askMouse(SetupState& state) {
    Machine& m = state.frame.machine;
    common::SiteRecord& site = state.frame.site;
    m.setForeground(Colour::yellow);
    m.locate(kMouseRow, 25);
    m.print("Do you want to use mouse ? ");
    return askAnswer(m, kMouseRow, site.mouseEnabled != 0 ? "Y" : "N", mouseEnabledFromAnswer,
                     site.mouseEnabled);
}

// The window must be drawn beforehand, since askVideoMode prints no prompt of its own. An accepted
// mode is already in the site record when Esc leaves the mouse question, so the video question
// comes back pre-filled with it.
bool askVideoAndMouse(SetupState& state) {
    for (;;) {
        if (!askVideoMode(state)) {
            return false;
        }
        if (askMouse(state)) {
            return true;
        }
    }
}

} // namespace vesk::setup
