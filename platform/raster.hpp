// The graphics framebuffer: palette indices with a clip rectangle.
//
// The Raster is the card's video memory: one byte per pixel holding a
// palette index (the palette is applied only when a picture is composed).
// It knows nothing of world windows: the Machine maps world coordinates to
// pixels and calls the real-valued entry points here, which round to pixels.
//
// Coordinates: x to the right, y downward, (0, 0) the top-left pixel.
// Real coordinates round to the nearest pixel, halves to the even neighbour
// (std::nearbyint in the default rounding mode), as the PC rounded them; a
// value that is not finite draws nothing. Every drawing operation is clipped
// to the clip rectangle (the viewport, inclusive pixel bounds), except
// drawBlock, which is clipped to the screen, and clearAll.
#pragma once

#include <cstdint>
#include <vector>

namespace vesk::platform {

/// A captured pixel rectangle (palette indices).
struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< row-major, width * height
};

/// A rectangle of pixels, bounds inclusive (x1 <= x2, y1 <= y2).
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

/// Rounds a real pixel coordinate to the nearest pixel (halves to even).
/// Values beyond +-2^28 (and NaN, as 0) are clamped into that range, so the result
/// is always safe to use in integer arithmetic; callers test finiteness first.
int roundToPixel(double coordinate);

class Raster {
  public:
    /// A raster of width x height pixels (640x480 or 640x200), all colour 0,
    /// clip rectangle the whole screen. Sizes below 1 are taken as 1.
    explicit Raster(int width = 640, int height = 480);

    /// Changes the size; all pixels become 0 and the clip is the whole screen.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Row-major palette indices, width() * height().
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // ---- clip rectangle (viewport) ----------------------------------------
    /// Sets the clip rectangle in screen pixels (inclusive; corners in any
    /// order), intersected with the screen. A rectangle wholly off the screen
    /// leaves an empty clip: nothing is drawn until the next setClip/resetClip.
    void setClip(int x1, int y1, int x2, int y2);
    /// The clip rectangle is the whole screen again.
    void resetClip();
    /// The clip rectangle (inclusive bounds); see clipEmpty().
    PixelRect clip() const { return clip_; }
    bool clipEmpty() const { return clipEmpty_; }

    // ---- reading ---------------------------------------------------------
    /// Palette index at screen pixel (x, y); 0 outside the screen.
    std::uint8_t pixelAt(int x, int y) const;

    // ---- drawing (colour is a palette index) -------------------------------
    /// Fills the clip rectangle with `colour`.
    void clear(std::uint8_t colour);
    /// Fills the whole screen with `colour`, ignoring the clip.
    void clearAll(std::uint8_t colour);

    /// Sets one pixel when it lies inside the clip rectangle.
    void pset(int x, int y, std::uint8_t colour);
    void pset(double x, double y, std::uint8_t colour);

    /// A straight line from (x1, y1) to (x2, y2), both ends included, with the
    /// pixels Bresenham's algorithm chooses (along the major axis, the minor
    /// coordinate nearest the true line, halves away from the start point),
    /// clipped pixel by pixel so that the part inside the clip is exactly the
    /// part of the unclipped line. Endpoints far off the screen cost nothing.
    void line(int x1, int y1, int x2, int y2, std::uint8_t colour);
    /// The same with real ends rounded to pixels. Ends beyond +-2^28 are first
    /// cut to the clip rectangle (with a small margin) along the true line,
    /// so the line keeps its direction. (Call it with all four coordinates
    /// double: mixed int and double arguments are ambiguous.)
    void line(double x1, double y1, double x2, double y2, std::uint8_t colour);

    /// A rectangle with corners (x1, y1) and (x2, y2) in any order: its
    /// one-pixel outline, or filled; clipped.
    void box(int x1, int y1, int x2, int y2, std::uint8_t colour, bool filled);
    void box(double x1, double y1, double x2, double y2, std::uint8_t colour, bool filled);

    /// An ellipse outline centred on (cx, cy) (rounded to the nearest pixel).
    /// `radiusPx` is in pixels, `aspect` = vertical radius / horizontal radius:
    /// with aspect <= 1 the horizontal radius is radiusPx and the vertical one
    /// radiusPx * aspect; with aspect > 1 the vertical radius is radiusPx and
    /// the horizontal one radiusPx / aspect (as the PC's CIRCLE did). Negative
    /// radius or aspect count by their magnitude; aspect 0 draws the horizontal
    /// diameter. The outline is one pixel thin, 8-connected and closed (a
    /// 4-connected fill inside it never leaks out), symmetric left/right and
    /// up/down about the centre pixel; its extremes lie at the radii rounded
    /// to whole pixels. Clipped.
    void circle(double cx, double cy, double radiusPx, std::uint8_t colour, double aspect);

    /// Border fill: from the seed (x, y), every pixel 4-connected to it that is
    /// not `borderColour` becomes `fillColour` (pixels of any other colour,
    /// fillColour included, are painted over), bounded by the clip rectangle.
    /// A seed outside the clip or on a borderColour pixel fills nothing.
    /// Scanline span fill with an explicit stack: no recursion.
    void paint(int x, int y, std::uint8_t fillColour, std::uint8_t borderColour);
    void paint(double x, double y, std::uint8_t fillColour, std::uint8_t borderColour);

    // ---- blocks ------------------------------------------------------------
    /// The pixels of the rectangle with corners (x1, y1), (x2, y2) (any order,
    /// inclusive) regardless of the clip; pixels off the screen read as 0. A
    /// rectangle of more than 16 million pixels gives an empty block.
    PixelBlock capture(int x1, int y1, int x2, int y2) const;
    /// Writes `block` with its top-left pixel at (x, y), replacing pixels,
    /// clipped to the screen (not to the clip rectangle). A block whose pixel
    /// count does not match width * height draws nothing.
    void drawBlock(int x, int y, const PixelBlock& block);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    PixelRect clip_;
    bool clipEmpty_ = false;
    std::vector<std::uint8_t> paintMask_; ///< scratch of paint(), kept to avoid reallocation
    bool insideClip(int x, int y) const;
};

} // namespace vesk::platform
