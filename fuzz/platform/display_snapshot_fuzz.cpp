// Fuzz target: a screen file of any bytes restored onto the display, which is
// then composed into its picture and read back cell by cell: a
// damaged file is refused, anything accepted fits the screen form.
#include "platform/files.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    HeadlessBackend backend;
    Machine machine(backend);
    try {
        machine.restoreDisplaySnapshot(bytes, "TEMP.TMP");
    } catch (const FileError&) {
        return 0;
    }
    const Picture picture = machine.composePicture();
    const int height = machine.screenForm() == ScreenForm::Text        ? 400
                       : machine.screenForm() == ScreenForm::TwoColour ? 200
                                                                       : 480;
    if (picture.width != 640 || picture.height != height ||
        picture.pixels.size() != 640u * static_cast<unsigned>(height)) {
        std::abort();
    }
    for (int row = 1; row <= machine.textRows(); ++row) {
        for (int column = 1; column <= 80; ++column) {
            (void)machine.cellAt(row, column);
        }
    }
    return 0;
}
