// ECLIPSE; see eclipse_command.hpp.
#include "outside/eclipse/eclipse_command.hpp"

#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"
#include "umbrix/core/eclipse_path.hpp"
#include "umbrix/core/path_table.hpp"

namespace vesk::outside {

std::string pathFileText(const std::string& datiText) {
    const std::optional<umbrix::PathRequest> request = umbrix::readDatiText(datiText);
    if (!request) {
        return {};
    }
    // No eclipse near that moment: the table stays without rows.
    return umbrix::pathFileText(*request, umbrix::computeEclipsePath(*request));
}

namespace {

/// "Cannot ACTION NAME: reason." for a failed read or write.
std::string fileFailure(const char* action, const char* name, const platform::FileError& error) {
    return std::string("Cannot ") + action + " " + name + ": " +
           (error.reason.empty() ? std::string(error.what()) : error.reason) + ".";
}

} // namespace

EclipseOutcome runEclipseCommand(platform::Machine& machine, std::string* failure) {
    std::string ignored;
    std::string& said = failure != nullptr ? *failure : ignored;
    // An old path must never stand for this request, whatever happens next.
    machine.deleteFile(umbrix::pathFileName);
    std::string dati;
    try {
        dati = platform::readWholeFile(umbrix::datiFileName);
    } catch (const platform::FileError& e) {
        said = fileFailure("read", umbrix::datiFileName, e);
        return EclipseOutcome::noDati;
    }
    const std::string text = pathFileText(dati);
    if (text.empty()) {
        said = std::string(umbrix::datiFileName) + " does not hold the five numbers of a moment.";
        return EclipseOutcome::badDati;
    }
    try {
        machine.rewriteFile(umbrix::pathFileName, text);
    } catch (const platform::FileError& e) {
        said = fileFailure("write", umbrix::pathFileName, e);
        return EclipseOutcome::writeFailed;
    }
    return EclipseOutcome::written;
}

void eclipseMain(platform::Machine& machine) {
    machine.setProgramName("ECLIPSE");
    machine.setScreenForm(platform::ScreenForm::Text);
    machine.showCursor(false);
    machine.locate(12, 24);
    machine.setColour(platform::Colour::white, platform::Colour::black);
    machine.print("Computing the path of the eclipse ...");
    // A write of the path cut short leaves its temporary file behind.
    platform::removeStaleRewrites(umbrix::pathFileName);
    std::string failure;
    if (runEclipseCommand(machine, &failure) != EclipseOutcome::written) {
        machine.reportError(failure);
        throw platform::ProgramExit{1};
    }
}

} // namespace vesk::outside
