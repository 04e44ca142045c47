// The graphics framebuffer: clipping, lines, boxes, circles, border fill,
// blocks.
#include "platform/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vesk::platform {
namespace {

/// Coordinates are clamped to this magnitude so that products in the line
/// and circle arithmetic stay well inside 64 bits.
constexpr double coordinateLimit = 268435456.0; // 2^28

/// Radii beyond this many pixels are taken as this many (the outline is
/// walked pixel by pixel).
constexpr double radiusLimit = 4194304.0; // 2^22

/// The largest block capture() makes, in pixels.
constexpr long long blockPixelLimit = 16LL * 1024 * 1024;

/// Whole-pixel value of an already rounded, clamped real.
int pixelFromRounded(double value) {
    return static_cast<int>(value);
}

} // namespace

int roundToPixel(double coordinate) {
    if (std::isnan(coordinate)) {
        return 0;
    }
    const double clamped = std::clamp(coordinate, -coordinateLimit, coordinateLimit);
    return pixelFromRounded(std::nearbyint(clamped));
}

Raster::Raster(int width, int height) {
    resize(width, height);
}

void Raster::resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    resetClip();
}

void Raster::setClip(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    clipEmpty_ = x2 < 0 || y2 < 0 || x1 >= width_ || y1 >= height_;
    clip_ = {std::max(x1, 0), std::max(y1, 0), std::min(x2, width_ - 1), std::min(y2, height_ - 1)};
    if (clipEmpty_) {
        clip_ = {0, 0, 0, 0};
    }
}

void Raster::resetClip() {
    clip_ = {0, 0, width_ - 1, height_ - 1};
    clipEmpty_ = false;
}

bool Raster::insideClip(int x, int y) const {
    return !clipEmpty_ && x >= clip_.x1 && x <= clip_.x2 && y >= clip_.y1 && y <= clip_.y2;
}

std::uint8_t Raster::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Raster::clear(std::uint8_t colour) {
    if (clipEmpty_) {
        return;
    }
    for (int y = clip_.y1; y <= clip_.y2; ++y) {
        std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
        std::memset(row + clip_.x1, colour, static_cast<std::size_t>(clip_.x2 - clip_.x1 + 1));
    }
}

void Raster::clearAll(std::uint8_t colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Raster::pset(int x, int y, std::uint8_t colour) {
    if (insideClip(x, y)) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
    }
}

void Raster::pset(double x, double y, std::uint8_t colour) {
    if (std::isfinite(x) && std::isfinite(y)) {
        pset(roundToPixel(x), roundToPixel(y), colour);
    }
}

void Raster::line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    if (clipEmpty_) {
        return;
    }
    // Work in 64 bits: the endpoints may lie far off the screen.
    const long long ax = x1, ay = y1, bx = x2, by = y2;
    const long long dx = std::llabs(bx - ax), dy = std::llabs(by - ay);
    const int sx = bx >= ax ? 1 : -1, sy = by >= ay ? 1 : -1;
    // Along the major axis step i (0..major) the minor offset is the nearest
    // whole value of i * minor / major, halves away from the start: the
    // pixels Bresenham's stepping gives, but computable for any i, so only
    // the steps inside the clip are walked.
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const long long majorStart = xMajor ? ax : ay, minorStart = xMajor ? ay : ax;
    const int majorStep = xMajor ? sx : sy, minorStep = xMajor ? sy : sx;
    const long long clipLow = xMajor ? clip_.x1 : clip_.y1, clipHigh = xMajor ? clip_.x2 : clip_.y2;
    long long first = 0, last = major;
    if (majorStep > 0) {
        first = std::max(first, clipLow - majorStart);
        last = std::min(last, clipHigh - majorStart);
    } else {
        first = std::max(first, majorStart - clipHigh);
        last = std::min(last, majorStart - clipLow);
    }
    for (long long i = first; i <= last; ++i) {
        const long long offset = major == 0 ? 0 : (2 * i * minor + major) / (2 * major);
        const long long p = majorStart + majorStep * i;
        const long long q = minorStart + minorStep * offset;
        const long long x = xMajor ? p : q, y = xMajor ? q : p;
        if (x >= clip_.x1 && x <= clip_.x2 && y >= clip_.y1 && y <= clip_.y2) {
            pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = colour;
        }
    }
}

void Raster::line(double x1, double y1, double x2, double y2, std::uint8_t colour) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        clipEmpty_) {
        return;
    }
    const auto withinLimit = [](double v) { return std::fabs(v) <= coordinateLimit; };
    if (!withinLimit(x1) || !withinLimit(y1) || !withinLimit(x2) || !withinLimit(y2)) {
        // Cut the line to a margin around the clip first (Liang-Barsky), so
        // its direction survives; the cut ends then round like any other.
        const double margin = 4.0;
        const double left = clip_.x1 - margin, right = clip_.x2 + margin;
        const double top = clip_.y1 - margin, bottom = clip_.y2 + margin;
        const double ddx = x2 - x1, ddy = y2 - y1;
        double t0 = 0.0, t1 = 1.0;
        const auto cut = [&](double p, double q) {
            if (p == 0.0) {
                return q >= 0.0;
            }
            const double t = q / p;
            if (p < 0.0) {
                if (t > t1) {
                    return false;
                }
                t0 = std::max(t0, t);
            } else {
                if (t < t0) {
                    return false;
                }
                t1 = std::min(t1, t);
            }
            return true;
        };
        if (!cut(-ddx, x1 - left) || !cut(ddx, right - x1) || !cut(-ddy, y1 - top) ||
            !cut(ddy, bottom - y1)) {
            return;
        }
        const double cx1 = x1 + t0 * ddx, cy1 = y1 + t0 * ddy;
        const double cx2 = x1 + t1 * ddx, cy2 = y1 + t1 * ddy;
        x1 = cx1, y1 = cy1, x2 = cx2, y2 = cy2;
    }
    line(roundToPixel(x1), roundToPixel(y1), roundToPixel(x2), roundToPixel(y2), colour);
}

void Raster::box(int x1, int y1, int x2, int y2, std::uint8_t colour, bool filled) {
    if (clipEmpty_) {
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    if (!filled) {
        line(x1, y1, x2, y1, colour);
        line(x1, y2, x2, y2, colour);
        line(x1, y1, x1, y2, colour);
        line(x2, y1, x2, y2, colour);
        return;
    }
    const int left = std::max(x1, clip_.x1), right = std::min(x2, clip_.x2);
    const int top = std::max(y1, clip_.y1), bottom = std::min(y2, clip_.y2);
    for (int y = top; y <= bottom && left <= right; ++y) {
        std::memset(pixels_.data() + static_cast<std::size_t>(y) * width_ + left, colour,
                    static_cast<std::size_t>(right - left + 1));
    }
}

void Raster::box(double x1, double y1, double x2, double y2, std::uint8_t colour, bool filled) {
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) {
        box(roundToPixel(x1), roundToPixel(y1), roundToPixel(x2), roundToPixel(y2), colour, filled);
    }
}

void Raster::circle(double cx, double cy, double radiusPx, std::uint8_t colour, double aspect) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radiusPx) ||
        !std::isfinite(aspect) || clipEmpty_) {
        return;
    }
    const double radius = std::min(std::fabs(radiusPx), radiusLimit);
    aspect = std::fabs(aspect);
    const double a = aspect <= 1.0 ? radius : radius / aspect; // horizontal radius
    const double b = aspect <= 1.0 ? radius * aspect : radius; // vertical radius
    const long long centreX = roundToPixel(cx), centreY = roundToPixel(cy);
    const long long extentX = static_cast<long long>(std::nearbyint(a));
    const long long extentY = static_cast<long long>(std::nearbyint(b));

    // Nothing to do when the clip lies wholly outside the bounding box, or
    // wholly inside the ellipse (it is convex, so the corners tell).
    if (centreX + extentX < clip_.x1 || centreX - extentX > clip_.x2 ||
        centreY + extentY < clip_.y1 || centreY - extentY > clip_.y2) {
        return;
    }
    if (a > 4.0 && b > 4.0) {
        // Outline pixels lie within a pixel of the true ellipse; test the
        // corners against one shrunk by two pixels.
        const auto inside = [&](double x, double y) {
            const double u = (x - static_cast<double>(centreX)) / (a - 2.0);
            const double v = (y - static_cast<double>(centreY)) / (b - 2.0);
            return u * u + v * v < 1.0;
        };
        if (inside(clip_.x1, clip_.y1) && inside(clip_.x2, clip_.y1) &&
            inside(clip_.x1, clip_.y2) && inside(clip_.x2, clip_.y2)) {
            return;
        }
    }

    const auto plotQuadrants = [&](long long x, long long y) {
        const long long xs[2] = {centreX + x, centreX - x};
        const long long ys[2] = {centreY + y, centreY - y};
        for (const long long px : xs) {
            for (const long long py : ys) {
                if (px >= clip_.x1 && px <= clip_.x2 && py >= clip_.y1 && py <= clip_.y2) {
                    pixels_[static_cast<std::size_t>(py) * width_ + static_cast<std::size_t>(px)] =
                        colour;
                }
            }
        }
    };
    if (extentX == 0 || extentY == 0) {
        // Degenerate: a point or a straight diameter.
        for (long long x = 0; x <= extentX; ++x) {
            plotQuadrants(x, 0);
        }
        for (long long y = 0; y <= extentY; ++y) {
            plotQuadrants(0, y);
        }
        return;
    }

    // Midpoint walk of one quadrant from (0, extentY) to (extentX, 0), each
    // step one pixel right, down or both, choosing by the sign of the
    // ellipse function at the midpoint between the candidates; the other
    // quadrants are its mirror images about the centre pixel.
    const double a2 = a * a, b2 = b * b;
    const auto f = [&](double x, double y) { return x * x / a2 + y * y / b2 - 1.0; };
    long long x = 0, y = extentY;
    plotQuadrants(x, y);
    // Region 1: the outline is flatter than 45 degrees; step x.
    while (y > 0 && x < extentX && b2 * static_cast<double>(x) < a2 * static_cast<double>(y)) {
        if (f(static_cast<double>(x + 1), static_cast<double>(y) - 0.5) > 0.0) {
            --y;
        }
        ++x;
        plotQuadrants(x, y);
    }
    // Region 2: steeper than 45 degrees; step y.
    while (y > 0) {
        if (x < extentX && f(static_cast<double>(x) + 0.5, static_cast<double>(y - 1)) < 0.0) {
            ++x;
        }
        --y;
        plotQuadrants(x, y);
    }
    // The horizontal extreme lies on the centre row.
    while (x < extentX) {
        ++x;
        plotQuadrants(x, 0);
    }
}

void Raster::paint(int x, int y, std::uint8_t fillColour, std::uint8_t borderColour) {
    if (!insideClip(x, y)) {
        return;
    }
    const int w = width_;
    std::uint8_t* const pix = pixels_.data();
    if (pix[static_cast<std::size_t>(y) * w + x] == borderColour) {
        return;
    }
    // `done` marks filled pixels, so that pixels already of the fill colour
    // are painted over once and never revisited.
    paintMask_.assign(pixels_.size(), 0);
    std::uint8_t* const done = paintMask_.data();
    const auto blocked = [&](std::size_t i) { return done[i] != 0 || pix[i] == borderColour; };

    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack;
    stack.reserve(1024);
    stack.push_back({x, y});
    const int left = clip_.x1, right = clip_.x2, top = clip_.y1, bottom = clip_.y2;
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        const std::size_t row = static_cast<std::size_t>(seed.y) * w;
        if (blocked(row + seed.x)) {
            continue;
        }
        // Widen the seed to its whole span on this row.
        int spanLeft = seed.x, spanRight = seed.x;
        while (spanLeft > left && !blocked(row + spanLeft - 1)) {
            --spanLeft;
        }
        while (spanRight < right && !blocked(row + spanRight + 1)) {
            ++spanRight;
        }
        std::memset(pix + row + spanLeft, fillColour,
                    static_cast<std::size_t>(spanRight - spanLeft + 1));
        std::memset(done + row + spanLeft, 1, static_cast<std::size_t>(spanRight - spanLeft + 1));
        // One seed for every open run of the rows above and below.
        for (const int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < top || ny > bottom) {
                continue;
            }
            const std::size_t nrow = static_cast<std::size_t>(ny) * w;
            int nx = spanLeft;
            while (nx <= spanRight) {
                while (nx <= spanRight && blocked(nrow + nx)) {
                    ++nx;
                }
                if (nx > spanRight) {
                    break;
                }
                stack.push_back({nx, ny});
                while (nx <= spanRight && !blocked(nrow + nx)) {
                    ++nx;
                }
            }
        }
    }
}

void Raster::paint(double x, double y, std::uint8_t fillColour, std::uint8_t borderColour) {
    if (std::isfinite(x) && std::isfinite(y)) {
        paint(roundToPixel(x), roundToPixel(y), fillColour, borderColour);
    }
}

PixelBlock Raster::capture(int x1, int y1, int x2, int y2) const {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    const long long blockWidth = static_cast<long long>(x2) - x1 + 1;
    const long long blockHeight = static_cast<long long>(y2) - y1 + 1;
    PixelBlock block;
    if (blockWidth * blockHeight > blockPixelLimit) {
        return block;
    }
    block.width = static_cast<int>(blockWidth);
    block.height = static_cast<int>(blockHeight);
    block.pixels.assign(static_cast<std::size_t>(blockWidth * blockHeight), 0);
    const int left = std::max(x1, 0), right = std::min(x2, width_ - 1);
    for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1) && left <= right; ++y) {
        std::memcpy(block.pixels.data() + static_cast<std::size_t>(y - y1) * block.width +
                        (left - x1),
                    pixels_.data() + static_cast<std::size_t>(y) * width_ + left,
                    static_cast<std::size_t>(right - left + 1));
    }
    return block;
}

void Raster::drawBlock(int x, int y, const PixelBlock& block) {
    if (block.width <= 0 || block.height <= 0 ||
        block.pixels.size() != static_cast<std::size_t>(block.width) * block.height) {
        return;
    }
    const long long left = std::max<long long>(x, 0);
    const long long right =
        std::min<long long>(static_cast<long long>(x) + block.width - 1, width_ - 1);
    const long long top = std::max<long long>(y, 0);
    const long long bottom =
        std::min<long long>(static_cast<long long>(y) + block.height - 1, height_ - 1);
    for (long long row = top; row <= bottom && left <= right; ++row) {
        std::memcpy(pixels_.data() + row * width_ + left,
                    block.pixels.data() + (row - y) * block.width + (left - x),
                    static_cast<std::size_t>(right - left + 1));
    }
}

} // namespace vesk::platform
