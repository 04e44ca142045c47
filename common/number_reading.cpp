#include "common/number_reading.hpp"

#include "platform/files.hpp"

#include <cmath>
#include <limits>
#include <string>

namespace vesk::common {

double readNumber(std::string_view text) {
    // The rule itself lives with the platform's field reader, which needs it
    // for the comma-separated files; here it only gains a finite result.
    const double value = platform::numberFromText(std::string(text));
    if (std::isinf(value)) {
        constexpr double largest = std::numeric_limits<double>::max();
        return value < 0 ? -largest : largest;
    }
    return value;
}

} // namespace vesk::common
