// The questions of the video mode and of the mouse, in a window over the
// site screen.
#pragma once

#include <optional>
#include <string>

namespace vesk::setup {

struct SetupState;

/// The window of the questions (rows 7-16, columns 10-70) with the video
/// question and its two answers.
void drawVideoWindow(SetupState& state);

/// The screen mode an answer to the video question gives: the value + 11
/// rounded to the nearest whole number (1 gives 12, VGA; 2 gives 13, MCGA),
/// or nothing when the answer is refused (empty, starting with a blank, or a
/// value outside 1 to 2).
std::optional<int> screenModeFromAnswer(const std::string& answer);

/// Asks the video mode at row 12, column 53, pre-filled "1" when screenMode
/// is 12, else "2"; a refused answer beeps and is asked again. False on Esc
/// (setup then starts again from the top).
bool askVideoMode(SetupState& state);

/// mouseEnabled for an answer to the mouse question: "Y" -1, "N" 0, any
/// other answer nothing.
std::optional<int> mouseEnabledFromAnswer(const std::string& answer);

/// Asks for the mouse at row 14, column 53, pre-filled "Y" when
/// mouseEnabled is non-zero, else "N"; another answer beeps and is asked
/// again. False on Esc (back to the video question).
bool askMouse(SetupState& state);

/// The two questions in turn, Esc on the mouse going back to the video mode.
/// False when Esc was pressed on the video question.
bool askVideoAndMouse(SetupState& state);

} // namespace vesk::setup
