// Printing from the page viewer, and the footer of every printed report.
#include "common/page_viewer.hpp"
#include "common/text_windows.hpp"
#include "common/viewer_parts.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

void printRecords(ProgramFrame& frame, long endRecord, long firstRecord,
                  const std::string& fileName) {
    const platform::RecordFile records = viewer::openRecords(frame.machine, fileName);
    std::string bytes;
    // The end is exclusive, so first 1 and end 4 send records 1, 2 and 3. An empty range leaves
    // bytes empty, yet the footer still follows.
    for (long record = firstRecord; record < endRecord; ++record) {
        bytes += records.readRecord(record) + "\r\n";
    }
    frame.machine.printerWrite(bytes);
    printFooter(frame.machine, frame.versionNumber());
}

void printFooter(platform::Machine& machine, const std::string& versionNumber) {
    // The literals are split because E and F are hex digits: joined to the 1B before them, they
    // would be read as part of one longer escape.
    machine.printerWrite("\r\n\x1B"
                         "E"
                         "La Vesk Vers. " +
                         versionNumber + kPublisherText +
                         "\x1B"
                         "F"
                         "\x0C");
}

} // namespace vesk::common
