// A program that opens the page viewer (8-line scrolling layout) and waits
// there: what measure-window.sh watches for the CPU of a screen that reads
// the mouse as well as the keyboard. With VESK_BENCH_MOUSE=0 the mouse is
// not in use. Hosted like every program of the suite.
#include "common/page_viewer.hpp"
#include "common/program_frame.hpp"
#include "platform/files.hpp"
#include "platform/host.hpp"
#include "platform/machine.hpp"

#include <cstdlib>
#include <string>

namespace {

void waitInViewer(vesk::platform::Machine& machine) {
    vesk::common::ProgramOptions options;
    options.name = "wait-in-viewer";
    vesk::common::ProgramFrame frame{machine, options};
    frame.site.versionText = "Vers.2.03";
    frame.site.mouseRepeatDelay = 300;
    frame.site.mouseRepeatInterval = 10;
    const char* mouse = std::getenv("VESK_BENCH_MOUSE");
    frame.mouse.enabled = mouse == nullptr || std::string(mouse) != "0";
    frame.site.mouseEnabled = frame.mouse.enabled ? -1 : 0;
    vesk::common::locateMouseDriver(frame.mouse);
    std::string records;
    for (int n = 1; n <= 40; ++n) {
        std::string line = "line " + std::to_string(n);
        line.resize(72, ' ');
        records += line;
    }
    vesk::platform::writeWholeFile("BENCH.REC", records);
    machine.setScreenForm(vesk::platform::ScreenForm::Text);
    vesk::common::viewRecords(frame, 41, 1, "BENCH.REC");
}

} // namespace

int main(int argc, char** argv) {
    return vesk::platform::hostMain(argc, argv, "wait-in-viewer", &waitInViewer);
}
