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

EclipseOutcome runEclipseCommand(platform::Machine& machine) {
    // An old path must never stand for this request, whatever happens next.
    machine.deleteFile(umbrix::pathFileName);
    std::string dati;
    try {
        dati = machine.readFile(umbrix::datiFileName);
    } catch (const platform::FileError&) {
        return EclipseOutcome::noDati;
    }
    const std::string text = pathFileText(dati);
    if (text.empty()) {
        return EclipseOutcome::badDati;
    }
    try {
        machine.rewriteFile(umbrix::pathFileName, text);
    } catch (const platform::FileError&) {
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
    if (runEclipseCommand(machine) != EclipseOutcome::written) {
        throw platform::ProgramExit{1};
    }
}

} // namespace vesk::outside
