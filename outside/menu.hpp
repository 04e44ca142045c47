// menu: the suite's main menu. It starts the chosen program with the shared
// block (launch token and choice letter); leaving it ends the suite.
#pragma once

#include "common/help_ranges.hpp"

#include <array>
#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::outside {

/// One entry of the main menu.
struct MenuEntry {
    char letter;         ///< key letter (upper case)
    const char* text;    ///< what it does, in a few words
    const char* program; ///< program started; empty: leave the suite
    const char* choice;  ///< choice letter handed over (skycalc's tools)
};

/// The entries in the order shown.
inline constexpr std::array<MenuEntry, 11> kMenuEntries = {{
    {'U', "Eclipses of a year, seen from your site", "umbrix", ""},
    {'A', "Equatorial to horizontal coordinates", "skycalc", "A"},
    {'E', "Horizontal to equatorial coordinates", "skycalc", "E"},
    {'J', "Julian day of a calendar date", "skycalc", "J"},
    {'G', "Calendar date of a Julian day", "skycalc", "G"},
    {'D', "Days between two dates", "skycalc", "D"},
    {'P', "Date of Easter", "skycalc", "P"},
    {'F', "Lunar phases and distances of a month", "crescent", ""},
    {'L', "Lunar features: surface phenomena", "features", ""},
    {'C', "Configuration: site, video, mouse", "setup", ""},
    {'X', "Leave the suite", "", ""},
}};

/// The menu's help: records 1-18 of the help file, in the 8-line window.
inline constexpr common::RecordRange kMenuHelpRange{1, 19, "F1 on the main menu"};
inline constexpr common::RecordRange kMenuHelpRanges[] = {kMenuHelpRange};
inline constexpr common::RecordRangeTable kMenuHelp{"menu", common::ViewerLayout::Scroll8,
                                                    kMenuHelpRanges};

/// The main menu program.
void menuMain(platform::Machine& machine);

/// The start program: setup when the site file is missing or incomplete,
/// else the credits screen for a moment (a key skips it) and then the menu.
void veskMain(platform::Machine& machine);

} // namespace vesk::outside
