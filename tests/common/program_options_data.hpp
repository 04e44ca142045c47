// The start-up and leaving differences of the suite's programs, written out
// as data for the tests of the common frame (each program builds its own).
#pragma once

#include "common/program_frame.hpp"

#include <string>

namespace vesk::testing {

/// A menu-started program with every default, named `name`.
inline common::ProgramOptions defaultOptions(const std::string& name) {
    common::ProgramOptions o;
    o.name = name;
    return o;
}

/// skycalc's: the text form only, the short print hint.
inline common::ProgramOptions skycalcOptions() {
    common::ProgramOptions o = defaultOptions("skycalc");
    o.textFormOnly = true;
    o.helpViewer.shortPrintHint = true;
    return o;
}

/// crescent's: the pointer range set after the help screen is saved, and the
/// right button waited for on leaving the help.
inline common::ProgramOptions crescentOptions() {
    common::ProgramOptions o = defaultOptions("crescent");
    o.helpViewer.setPointerRangeAfterSave = true;
    o.helpViewer.waitForRightButtonRelease = true;
    return o;
}

/// umbrix's: five site fields, the screen reset on leaving, a scratch file,
/// the paged help and fields without line breaks.
inline common::ProgramOptions umbrixOptions() {
    common::ProgramOptions o = defaultOptions("umbrix");
    o.siteReading.fieldCount = 5;
    o.resetScreenOnLeaving = true;
    o.scratchFiles = {"scr.tmp"};
    o.helpViewer.layout = common::ViewerLayout::Paged9;
    o.fieldLineBreaks = false;
    return o;
}

/// features': single-precision site coordinates.
inline common::ProgramOptions featuresOptions() {
    common::ProgramOptions o = defaultOptions("features");
    o.siteReading.coordinatePrecision = common::NumberPrecision::Single;
    return o;
}

/// setup's: no token, no traps, a tolerant single-precision site reading,
/// the text form only, VESK next.
inline common::ProgramOptions setupOptions() {
    common::ProgramOptions o = defaultOptions("setup");
    o.checkLaunchToken = false;
    o.functionKeyTraps = false;
    o.siteReading.coordinatePrecision = common::NumberPrecision::Single;
    o.siteReading.tolerant = true;
    o.textFormOnly = true;
    o.nextProgram = "VESK";
    return o;
}

} // namespace vesk::testing
