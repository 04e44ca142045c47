// The page viewer: a range of 72-character records of a record file (help
// pages, information pages) in a window over the current screen, scrolled or
// paged, printable; the screen comes back as it was.
#pragma once

#include "common/program_frame.hpp"

#include <string>

namespace vesk::common {

/// Shows records firstRecord to endRecord - 1 of `fileName` in the layout of
/// `options` until the user leaves with Esc (or the right mouse button in
/// the scrolling layouts). A missing record file is created empty; records
/// beyond its end show as blank lines. The screen is saved to a temporary
/// file of the current directory for the time the viewer runs ("temp.tmp",
/// "TMP.TMP" in the paged layout) and restored exactly; the file is deleted
/// on leaving, and by returnToMenu when F2 leaves the program from inside
/// the viewer. Screen geometry and mouse timing follow the screen form that
/// is showing, not screenMode.
void viewRecords(ProgramFrame& frame, double endRecord, double firstRecord,
                 const std::string& fileName, const ViewerOptions& options);

/// viewRecords in the program's own help layout.
void viewRecords(ProgramFrame& frame, double endRecord, double firstRecord,
                 const std::string& fileName);

/// Sends records firstRecord to endRecord - 1 to the printer, each as its 72
/// characters and CR LF, then the footer.
void printRecords(ProgramFrame& frame, long endRecord, long firstRecord,
                  const std::string& fileName);

/// The closing lines of every printed report: an empty line, then bold on
/// (27 69), "La Vesk Vers. ", versionNumber, the publisher text, bold off
/// (27 70) and a form feed (12).
void printFooter(platform::Machine& machine, const std::string& versionNumber);

/// The help file of the suite (looked up without regard to letter case).
inline constexpr char kHelpFileName[] = "VESK.HLP";

/// Sets the F1 trap to show records firstRecord to endRecord - 1 of the help
/// file: the trap turns itself off while the viewer runs and back on after.
/// The caller enables F1 when its first field is opened.
void installHelpTrap(ProgramFrame& frame, double endRecord, double firstRecord);

} // namespace vesk::common
