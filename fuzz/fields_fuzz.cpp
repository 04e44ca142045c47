// Fuzz target: comma-separated fields and number texts read from any bytes.
// The first byte chooses, bit by bit, whether each field is read as a number
// or as a text; reading stops at the end of the data.
#include "platform/files.hpp"
#include "platform/number_form.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    unsigned choice = data[0];
    std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    vesk::platform::readNumber(content);
    vesk::platform::FieldReader reader(content);
    for (int field = 0; !reader.atEnd() && field < 10000; ++field) {
        if (choice >> (field % 8) & 1) {
            reader.readNumber();
        } else {
            reader.readText();
        }
    }
    try {
        reader.readText(); // past the end: a clean error
    } catch (const vesk::platform::FileError&) {
    }
    return 0;
}
