// The end of setup: the machine measured, the site file written, the closing
// line shown and the start program VESK started.
#pragma once

namespace vesk::setup {

struct SetupState;

/// Writes the site file COORDGEO from the answers (with "NOPATH" and the two
/// auto-repeat timings measured now), retrying on a write-protected disk;
/// then the closing line and VESK. Never returns: VESK is started, or the
/// missing-part stop ends the program when it cannot be.
[[noreturn]] void finishSetup(SetupState& state);

/// The screen cleared in light grey on black and the closing line at its
/// top: "  La Vesk ", the version text and the publisher text, in black on
/// cyan, then an empty line.
void showClosingLine(SetupState& state);

} // namespace vesk::setup
