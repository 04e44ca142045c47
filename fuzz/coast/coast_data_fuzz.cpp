// Fuzz target: COSTE.DAT of any bytes. The reader either refuses them or
// gives bins for the whole grid, on which the land test answers anywhere.
#include "coast/coast_data.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::coast;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<CoastData> coast =
        parseCoastData(std::string(reinterpret_cast<const char*>(data), size));
    if (!coast) {
        return 0;
    }
    if (coast->bins.size() != static_cast<std::size_t>(coast->across) * coast->down) {
        std::abort();
    }
    for (const double latitude : {-90.0, -45.5, 0.0, 33.3, 89.99, 90.0}) {
        for (const double longitude : {-180.0, 0.0, 12.5, 179.9, 359.99, 720.0}) {
            (void)isLand(*coast, latitude, longitude);
        }
    }
    return 0;
}
