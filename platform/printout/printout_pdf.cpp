// Printed pages drawn with cairo's PDF surface (see printout_pdf.hpp).
#include "platform/printout/printout_pdf.hpp"

#include "platform/cp437.hpp"
#include "platform/files.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

namespace vesk::platform {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

/// UTF-8 text of one code page 437 code.
std::string glyphText(std::uint8_t code) {
    const char character = static_cast<char>(code);
    return utf8FromCp437(std::string_view(&character, 1));
}

/// Selects the regular or bold face of the page font.
void selectFace(cairo_t* cr, bool bold) {
    cairo_select_font_face(cr, kPdfFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kPdfFontSize);
}

/// True for the shading, box-drawing and block characters (176-223), which
/// join their neighbours above and below.
bool joinsVertically(std::uint8_t code) {
    return code >= 176 && code <= 223;
}

/// Draws a joining character stretched to the full height of its line, so
/// that frames and shaded bands run on without gaps between the lines:
/// the full block's ink is mapped onto the cell from `cellTop` (points).
void drawJoiningGlyph(cairo_t* cr, const std::string& text, double x, double cellTop) {
    cairo_text_extents_t block{};
    cairo_text_extents(cr, "\u2588", &block);
    if (block.height <= 0) {
        cairo_move_to(cr, x, cellTop + kPdfLinePitch);
        cairo_show_text(cr, text.c_str());
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, x, cellTop);
    cairo_scale(cr, 1.0, kPdfLinePitch / block.height);
    cairo_move_to(cr, 0, -block.y_bearing);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

/// Draws one page: each cell at its own place of the grid, so that the
/// columns stay exact whatever the font's rounding.
void drawPage(cairo_t* cr, const PrintedPage& page) {
    selectFace(cr, false);
    cairo_font_extents_t font{};
    cairo_font_extents(cr, &font);
    cairo_text_extents_t cell{};
    cairo_text_extents(cr, "M", &cell);
    const double cellWidth = cell.x_advance;
    const double left = (kPdfPageWidth - cellWidth * kPrinterColumns) / 2;
    const double top = (kPdfPageHeight - kPdfLinePitch * kPrinterLinesPerPage) / 2;
    // The baseline sits so that the font's ascent and descent are centred
    // in the line's pitch.
    const double baseline = (kPdfLinePitch + font.ascent - font.descent) / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    bool bold = false;
    for (std::size_t row = 0; row < page.lines.size(); ++row) {
        const auto& line = page.lines[row];
        for (std::size_t column = 0; column < line.size(); ++column) {
            const PrintedCell& c = line[column];
            if (c.code == ' ' || c.code == 0) {
                continue;
            }
            if (c.bold != bold) {
                bold = c.bold;
                selectFace(cr, bold);
            }
            const double x = left + cellWidth * static_cast<double>(column);
            const double cellTop = top + kPdfLinePitch * static_cast<double>(row);
            if (joinsVertically(c.code)) {
                drawJoiningGlyph(cr, glyphText(c.code), x, cellTop);
            } else {
                cairo_move_to(cr, x, cellTop + baseline);
                cairo_show_text(cr, glyphText(c.code).c_str());
            }
        }
    }
    if (bold) {
        selectFace(cr, false);
    }
}

/// Collects the PDF bytes cairo writes.
cairo_status_t appendToDocument(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void writePrintoutPdf(const std::vector<PrintedPage>& pages, const std::string& path) {
    // Drawn in memory first, then written in one atomic rewrite: a program
    // ended meanwhile leaves no cut document.
    std::string document;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
        appendToDocument, &document, kPdfPageWidth, kPdfPageHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write the printout " + path);
    }
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Vesk printout");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Vesk");
    {
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        if (pages.empty()) {
            cairo_show_page(cr.get());
        }
        for (const PrintedPage& page : pages) {
            drawPage(cr.get(), page);
            cairo_show_page(cr.get());
        }
    }
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write the printout " + path);
    }
    replaceFileAtomically(path, document);
}

} // namespace vesk::platform
