// ECLIPSE: the command umbrix runs before MAPPA. It reads DATI.DAT, computes
// the path of the eclipse and writes it to TRACCIA.DAT, headed by the five
// values it used.
#pragma once

#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::outside {

/// What one run of ECLIPSE did.
enum class EclipseOutcome {
    written,    ///< the path (or, for a moment with no eclipse, the empty table) was written
    noDati,     ///< DATI.DAT is missing or unreadable: nothing written
    badDati,    ///< DATI.DAT holds no five numbers: nothing written
    writeFailed ///< TRACCIA.DAT could not be written
};

/// The text of TRACCIA.DAT for the text of DATI.DAT; empty when DATI.DAT does
/// not hold five numbers.
std::string pathFileText(const std::string& datiText);

/// Deletes TRACCIA.DAT, reads DATI.DAT of the current directory and writes
/// TRACCIA.DAT atomically. On a failure `failure` (when given) receives one
/// line saying what failed and why ("Cannot write TRACCIA.DAT: the disk is
/// full.").
EclipseOutcome runEclipseCommand(platform::Machine& machine, std::string* failure = nullptr);

/// The entry of the program: removes the temporaries an interrupted write of
/// TRACCIA.DAT left, then runEclipseCommand; on a failure its line goes to
/// standard error and the exit status is 1.
void eclipseMain(platform::Machine& machine);

} // namespace vesk::outside
