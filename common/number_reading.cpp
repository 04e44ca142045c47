#include "common/number_reading.hpp"

#include "platform/files.hpp"

#include <string>

namespace vesk::common {

double readNumber(std::string_view text) {
    // The rule itself lives with the platform's field reader, which needs it
    // for the comma-separated files (a value beyond a double's range already
    // comes back as the largest finite one of its sign).
    return platform::numberFromText(std::string(text));
}

} // namespace vesk::common
