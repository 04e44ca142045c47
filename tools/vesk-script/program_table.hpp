// The programs vesk-script can run, by name.
#pragma once

#include "platform/host.hpp"

#include <string>
#include <vector>

namespace vesk::script {

struct ProgramTableEntry {
    const char* name;
    platform::ProgramEntry entry;
};

/// Every program built into vesk-script (generated at configure time).
const std::vector<ProgramTableEntry>& programTable();

/// The entry of `name` in `table`, matched without letter case; nullptr when
/// the program is not built.
const ProgramTableEntry* findProgram(const std::vector<ProgramTableEntry>& table,
                                     const std::string& name);

/// True for the names of the suite and the programs around it (umbrix,
/// skycalc, crescent, features, setup, menu, VESK, ECLIPSE, MAPPA), matched
/// without letter case, built or not.
bool isSuiteName(const std::string& name);

} // namespace vesk::script
