// Keeping the screen as a picture: the Print Screen key (or Ctrl+F12) writes
// the picture shown at that moment as a PNG file into the run directory's
// "printouts" folder, named as the printouts are, with the date, the time
// and the program.
#pragma once

#include "platform/backend.hpp"
#include "platform/printout_file.hpp"

#include <ctime>
#include <filesystem>
#include <string>

namespace vesk::platform {

/// Writes `picture` (as writeScreenPng does: its own pixels, shown at 4:3)
/// into `folder` as "YYYY-MM-DD_HH-MM-SS_<program>.png" for the local time
/// `when`, under a name no other file has; the folder is made when missing.
/// Returns the notice for the user: "Saved: <folder>/<name>.png", or
/// "Screen not saved: <why>". A failed write leaves no file behind.
std::string saveScreenPicture(const Picture& picture, const std::tm& when,
                              const std::string& programName,
                              const std::filesystem::path& folder = kPrintoutFolder);

} // namespace vesk::platform
