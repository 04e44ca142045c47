// The screens with which setup meets a file it cannot write or a part of the
// suite that is missing, and the rewriting of a file that retries on a
// write-protected disk.
#pragma once

#include <functional>
#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::setup {

/// The text of the write-protection screen.
inline constexpr char kWriteProtectText[] = "Write protect disk ... ";
/// The text of the missing-part stop.
inline constexpr char kMissingPartText[] = "A part of program are missing ...";

/// The error tone of both screens: 140 Hz for two clock ticks (about 0.11 s).
void soundErrorTone(platform::Machine& machine);

/// The screen cleared in light grey on black, at row 23, column 2, with the
/// cursor shown, in white: the error tone and "Write protect disk ... ";
/// then one key is waited for and the cursor hidden again.
void showWriteProtected(platform::Machine& machine);

/// The screen cleared in light grey on black, at row 23, column 7, in white:
/// the error tone and "A part of program are missing ..."; the colour back
/// to light grey. The program then ends (after a key, so that the message can
/// be read) with exit status 1. Standard error gets the message and `detail`
/// (which part, and why).
[[noreturn]] void stopMissingPart(platform::Machine& machine, const std::string& detail);

/// Runs `rewrite`, an atomic rewrite of one file through the Machine. When
/// writing is not permitted the write-protection screen is shown and, after
/// a key, the same rewrite tried again, as often as needed (each refusal,
/// with the file and the reason, also goes to standard error); any other
/// failure stops the program with a message that names the file, the old
/// file left whole.
void rewriteWithRetry(platform::Machine& machine, const std::function<void()>& rewrite);

} // namespace vesk::setup
