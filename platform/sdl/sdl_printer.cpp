// The window backend's printer: the printer stream played on paper and each
// printout, ended by its form feed, written as a PDF document in the run
// directory's "printouts" folder; a notice names the file for a few seconds.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/printout/printout_pdf.hpp"
#include "platform/printout_file.hpp"

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>

namespace vesk::platform {

void SdlBackend::printerWrite(const std::string& bytes) {
    SdlWindowState& s = *state_;
    s.printer.feed(bytes);
    if (s.printer.atFormFeed()) {
        finishPrintout(s);
    }
}

void finishPrintout(SdlWindowState& s) {
    if (s.printer.empty()) {
        return;
    }
    const std::vector<PrintedPage> pages = s.printer.takePages();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string shown;
    try {
        std::filesystem::create_directories(kPrintoutFolder);
        const std::filesystem::path path =
            freePrintoutPath(kPrintoutFolder, printoutFileName(local, s.programName));
        writePrintoutPdf(pages, path.string());
        shown = "Printed: " + path.string();
    } catch (const std::filesystem::filesystem_error& e) {
        shown = std::string("Printout not written: ") + kPrintoutFolder + ": " + e.code().message();
    } catch (const std::exception& e) {
        shown = std::string("Printout not written: ") + e.what();
    }
    if (shown.rfind("Printed: ", 0) != 0) {
        std::fprintf(stderr, "vesk: %s\n", shown.c_str());
    }
    showNotice(s, shown);
}

} // namespace vesk::platform
