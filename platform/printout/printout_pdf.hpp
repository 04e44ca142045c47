// Printed pages as a PDF document: A4, one page of paper per printed page,
// in a monospaced font that has every code page 437 character (box drawing,
// shading, degree sign), bold where the printer struck bold.
#pragma once

#include "platform/printout/printer_stream.hpp"

#include <string>
#include <vector>

namespace vesk::platform {

/// Page geometry of the PDF, in points (1/72 inch).
inline constexpr double kPdfPageWidth = 595.276;  ///< A4, 210 mm
inline constexpr double kPdfPageHeight = 841.890; ///< A4, 297 mm
inline constexpr double kPdfLinePitch = 12.0;     ///< six lines to the inch
inline constexpr double kPdfFontSize = 10.0;      ///< 80 columns in about 170 mm

/// The font family the pages are drawn in (fonts-dejavu-core).
inline constexpr const char* kPdfFontFamily = "DejaVu Sans Mono";

/// Writes `pages` to the PDF file `path`, replacing it atomically (the whole
/// document or the old file, never a cut one; a link only to a regular
/// file); a document with no pages gets one blank page. The 80x60 grid is centred on the sheet
/// (about 20 mm margins left and right, 25 mm top and bottom). Throws std::runtime_error naming the
/// file when it cannot be written.
void writePrintoutPdf(const std::vector<PrintedPage>& pages, const std::string& path);

} // namespace vesk::platform
