// Key strings: extended keys and upper-casing.
#include "platform/machine.hpp"

namespace vesk::platform {

std::string extendedKey(int scanCode) {
    // Built by count, since a "\0" literal would convert to an empty string and lose the lead
    // byte.
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

int scanCodeOf(const std::string& key) {
    // The unsigned cast keeps codes above 127 from turning negative.
    return key.size() == 2 && key[0] == '\0' ? static_cast<unsigned char>(key[1]) : 0;
}

std::string upperKey(const std::string& key) {
    // The length test spares extended keys: Alt-F1's scan code 104 equals 'h'.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
        return std::string(1, static_cast<char>(key[0] - 'a' + 'A'));
    }
    return key;
}

} // namespace vesk::platform
