// ECLIPSE; see eclipse_command.hpp.
#include "outside/eclipse/eclipse_command.hpp"

#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/path_table.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"

#include <cstdio>

namespace vesk::outside {

std::string pathFileText(const std::string& datiText, ephemeris::Ephemeris& ephemeris) {
    const std::optional<eclipse::PathRequest> request = umbrix::readDatiText(datiText);
    if (!request) {
        return {};
    }
    // The instant of DATI.DAT is T.D.T.; the path takes the library's ΔT.
    const std::optional<eclipse::ComputedPath> computed =
        eclipse::computePath(ephemeris, *request, std::nullopt);
    if (!computed) {
        // No eclipse near that moment: the table stays without rows.
        return eclipse::pathFileText(*request, nullptr, nullptr);
    }
    return eclipse::pathFileText(*request, &computed->path, &computed->elements.elements);
}

namespace {

/// "Cannot ACTION NAME: reason." for a failed read or write.
std::string fileFailure(const char* action, const char* name, const platform::FileError& error) {
    return std::string("Cannot ") + action + " " + name + ": " +
           (error.reason.empty() ? std::string(error.what()) : error.reason) + ".";
}

} // namespace

EclipseResult runEclipseCommand(platform::Machine& machine) {
    // An old path must never stand for this request, whatever happens next.
    machine.deleteFile(eclipse::pathFileName);
    std::string dati;
    try {
        dati = machine.readFile(umbrix::datiFileName);
    } catch (const platform::FileError& e) {
        return {EclipseOutcome::noDati, fileFailure("read", umbrix::datiFileName, e)};
    }
    std::string text;
    try {
        ephemeris::Ephemeris ephemeris;
        text = pathFileText(dati, ephemeris);
    } catch (const ephemeris::EphemerisError& e) {
        return {EclipseOutcome::noEphemeris, e.what()};
    }
    if (text.empty()) {
        return {EclipseOutcome::badDati,
                std::string(umbrix::datiFileName) + " does not hold the five numbers of a moment."};
    }
    try {
        machine.rewriteFile(eclipse::pathFileName, text);
    } catch (const platform::FileError& e) {
        return {EclipseOutcome::writeFailed, fileFailure("write", eclipse::pathFileName, e)};
    }
    return {};
}

void eclipseMain(platform::Machine& machine) {
    machine.setProgramName("ECLIPSE");
    machine.setScreenForm(platform::ScreenForm::Text);
    machine.showCursor(false);
    machine.locate(12, 24);
    machine.setColour(platform::Colour::white, platform::Colour::black);
    machine.print("Computing the path of the eclipse ...");
    // A write of the path cut short leaves its temporary file behind.
    platform::removeStaleRewrites(eclipse::pathFileName);
    const EclipseResult result = runEclipseCommand(machine);
    if (result.outcome != EclipseOutcome::written) {
        machine.reportError(result.reason);
        throw platform::ProgramExit{1};
    }
}

} // namespace vesk::outside
