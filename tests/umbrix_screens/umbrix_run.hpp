// Runs umbrix headless in a fresh directory, in the VGA form (screenMode 12)
// or the text form (any other screenMode), and gives back what it left.
#pragma once

#include "tests/support/program_run.hpp"

#include <map>
#include <string>

namespace vesk::umbrix::testing {

using UmbrixRun = vesk::testsupport::ProgramRun;

/// The screen modes the tests use: 12 the VGA form, 13 the MCGA choice of
/// setup, 0 another value a site file may hold (the text form too).
inline constexpr int kVga = 12;
inline constexpr int kMcga = 13;

/// Runs umbrix with `keys` on a site file with `screenMode`; `files` are put
/// in the run directory first; `pngFile`, when given, receives the final
/// picture.
UmbrixRun runUmbrix(const std::string& keys, int screenMode,
                    const std::map<std::string, std::string>& files = {},
                    const std::string& pngFile = {});

/// The picture strips of the start screen as this build delivers them, by
/// name, for the run directory.
std::map<std::string, std::string> deliveredStrips();

using vesk::testsupport::picturePath;

} // namespace vesk::umbrix::testing
