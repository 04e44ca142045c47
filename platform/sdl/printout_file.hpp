// Where the window backend puts a printout: one PDF per printout in the
// folder "printouts" of the run directory, named by date, time and program.
// Pure apart from looking at which names are taken.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace vesk::platform {

/// The folder of the run directory that receives the printouts.
inline constexpr char kPrintoutFolder[] = "printouts";

/// "YYYY-MM-DD_HH-MM-SS_<program>.pdf" for the local time `when`; characters
/// of the program name other than letters, digits, '-' and '_' become '_'.
std::string printoutFileName(const std::tm& when, const std::string& programName);

/// `folder`/`name`, or, when that is taken, the same name with "-2", "-3",
/// ... before ".pdf": an existing printout is never overwritten.
std::filesystem::path freePrintoutPath(const std::filesystem::path& folder,
                                       const std::string& name);

} // namespace vesk::platform
