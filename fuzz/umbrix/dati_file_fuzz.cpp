// Fuzz target: DATI.DAT of any bytes. The reader either refuses the text or
// gives a date in range, whose line reads back as the same five values.
#include "umbrix/core/dati_file.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::umbrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<PathRequest> read =
        readDatiText(std::string(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    if (read->month < 1 || read->month > 12 || read->day < 1 || read->day > 31 ||
        !std::isfinite(read->hourUt) || !std::isfinite(read->deltaTSeconds)) {
        std::abort();
    }
    const std::optional<PathRequest> back = readDatiText(datiLine(*read));
    if (!back || back->year != read->year || back->month != read->month || back->day != read->day ||
        back->hourUt != read->hourUt || back->deltaTSeconds != read->deltaTSeconds) {
        std::abort();
    }
    return 0;
}
