// Where the suite keeps what a user prints or saves from the screen: the
// folder "printouts" of the run directory, one file per printout (PDF, in
// the window) or saved screen (PNG), named by date, time and program. Pure
// apart from looking at which names are taken.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace vesk::platform {

/// The folder of the run directory that receives the printouts.
inline constexpr char kPrintoutFolder[] = "printouts";

/// "YYYY-MM-DD_HH-MM-SS_<program><extension>" for the local time `when`;
/// characters of the program name other than letters, digits, '-' and '_'
/// become '_'.
std::string printoutFileName(const std::tm& when, const std::string& programName,
                             const std::string& extension = ".pdf");

/// `folder`/`name`, or, when that is taken, the same name with "-2", "-3",
/// ... before its extension: an existing file is never overwritten.
std::filesystem::path freePrintoutPath(const std::filesystem::path& folder,
                                       const std::string& name);

} // namespace vesk::platform
