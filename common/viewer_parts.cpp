// The pieces the page viewer's layouts share.
#include "common/viewer_parts.hpp"

#include "platform/machine.hpp"

namespace vesk::common::viewer {

using platform::Colour;

using platform::Machine;

platform::RecordFile openRecords(Machine& machine, const std::string& fileName) {
    try {
        // Only a FileError leads to the substitute below; other exceptions reach the caller.
        return machine.openRecordFile(fileName);
    } catch (const platform::FileError&) {
        return platform::RecordFile(std::string());
    }
}

int keyCode(const std::string& key) {
    if (const int scanCode = platform::scanCodeOf(key); scanCode != 0) {
        // The minus sign keeps extended keys apart from characters, whose codes are not negative;
        // an empty key gives 0.
        return -scanCode;
    }
    if (key.empty()) {
        return 0;
    }
    const char c = key[0];
    // 'q' (113) becomes 81. The unsigned cast keeps bytes above 127 from turning negative and
    // looking like scan codes.
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
}

// Leaves the foreground cyan.
void writeHint(Machine& m, int row, int column, const std::string& name, const std::string& text) {
    m.locate(row, column);
    m.setForeground(Colour::cyan);
    m.print("<");
    m.setForeground(Colour::lightRed);
    m.print(name);
    m.setForeground(Colour::cyan);
    m.print(">" + text);
}

} // namespace vesk::common::viewer
