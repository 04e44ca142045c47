// Fuzz target: the help builder on sources of any text (split into two
// sources at the first NUL byte), alone and checked against the ranges the
// screens show from the help file. It either refuses a source cleanly or
// builds whole 72-byte records.
#include "tools/build-help/help_builder.hpp"
#include "tools/build-help/screen_ranges.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    std::vector<vesk::tools::HelpSource> sources = {{"first.txt", bytes.substr(0, split)}};
    if (split != std::string::npos) {
        sources.push_back({"second.txt", bytes.substr(split + 1)});
    }
    static const std::vector<vesk::common::RecordRangeTable> shown =
        vesk::tools::rangesShownFrom("VESK.HLP");
    for (const bool checked : {false, true}) {
        try {
            const std::string file = checked ? vesk::tools::buildHelpFile(sources, shown)
                                             : vesk::tools::buildHelpFile(sources);
            if (file.size() % 72 != 0) {
                std::abort();
            }
        } catch (const vesk::tools::HelpSourceError&) {
        }
    }
    return 0;
}
