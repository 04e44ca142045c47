// Fuzz target: a record file of any bytes read record by record, at any
// record number the programs may ask for; blanks beyond its ends.
#include "platform/files.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace vesk::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(long)) {
        return 0;
    }
    long asked = 0;
    std::memcpy(&asked, data, sizeof asked);
    const RecordFile file(
        std::string(reinterpret_cast<const char*>(data) + sizeof asked, size - sizeof asked));
    const long count = file.recordCount();
    // The opposite number, wrapping as two's complement does (the opposite
    // of the smallest long is itself).
    const long opposite = static_cast<long>(0UL - static_cast<unsigned long>(asked));
    for (const long number : {asked, 0L, 1L, count, count + 1, opposite}) {
        const std::string record = file.readRecord(number);
        if (record.size() != RecordFile::kRecordLength) {
            std::abort();
        }
        // Beyond the last record and below the first there are only blanks.
        if ((number > count || number < 1) &&
            record != std::string(RecordFile::kRecordLength, ' ')) {
            std::abort();
        }
    }
    if (RecordFile::toRecord(file.readRecord(1)) != file.readRecord(1)) {
        std::abort();
    }
    return 0;
}
