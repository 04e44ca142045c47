// ECLIPSE: the command umbrix runs before MAPPA. It reads DATI.DAT, computes
// the path of the eclipse from JPL's ephemeris with the observed ΔT, and
// writes it to TRACCIA.DAT, headed by the five values it used and followed
// by the eclipse's Besselian elements, from which MAPPA computes the local
// circumstances.
#pragma once

#include <string>

namespace vesk::ephemeris {
class Ephemeris;
}

namespace vesk::platform {
class Machine;
}

namespace vesk::outside {

/// What one run of ECLIPSE did.
enum class EclipseOutcome {
    written,     ///< the path (or, for a moment with no eclipse, the empty table) was written
    noDati,      ///< DATI.DAT is missing or unreadable: nothing written
    badDati,     ///< DATI.DAT holds no five numbers: nothing written
    noEphemeris, ///< the ephemeris cannot compute the eclipse's years: nothing written
    writeFailed  ///< TRACCIA.DAT could not be written
};

/// The outcome, and for a failure one line saying why.
struct EclipseResult {
    EclipseOutcome outcome = EclipseOutcome::written;
    std::string reason;
};

/// The text of TRACCIA.DAT for the text of DATI.DAT, computed on
/// `ephemeris`; empty when DATI.DAT does not hold five numbers. Throws
/// ephemeris::EphemerisError when the ephemeris cannot answer.
std::string pathFileText(const std::string& datiText, ephemeris::Ephemeris& ephemeris);

/// Deletes TRACCIA.DAT, reads DATI.DAT of the current directory, opens the
/// ephemeris of Ephemeris::defaultFolder() and writes TRACCIA.DAT atomically.
EclipseResult runEclipseCommand(platform::Machine& machine);

/// The entry of the program: removes the temporaries an interrupted write of
/// TRACCIA.DAT left, then runEclipseCommand; on a failure its reason goes to
/// standard error as one line ("Cannot write TRACCIA.DAT: the disk is
/// full.") and the exit status is 1.
void eclipseMain(platform::Machine& machine);

} // namespace vesk::outside
