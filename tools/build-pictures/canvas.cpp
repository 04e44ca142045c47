// The canvas the strips are painted on; see canvas.hpp.
#include "tools/build-pictures/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace vesk::tools {

// Holds a picture as floating-point colours with a matching mask of permitted palette indices per
// pixel, and turns the two into an indexed picture at the end. Painters may write colours and
// masks in any order; dither then works on a copy, so the canvas itself stays unchanged. The
// colour arithmetic does not clamp, and dither depends on that because it carries negative errors
// as colours. The noise functions take all their randomness from integer seeds, so a strip comes
// out the same on each run.
Colour operator+(Colour a, Colour b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue};
}

Colour operator*(Colour a, float k) {
    return {a.red * k, a.green * k, a.blue * k};
}

Colour mix(Colour a, Colour b, float t) {
    return a * (1 - t) + b * t;
}

IndexSet indexSet(std::initializer_list<int> indices) {
    IndexSet set = 0;
    for (int i : indices) {
        // Indices must lie in 0-15, since the cast drops higher bits; {0, 8} gives 0x0101.
        set = static_cast<IndexSet>(set | (1u << i));
    }
    return set;
}

float smoothStep(float edge0, float edge1, float x) {
    // The edges may be given in falling order but must differ: smoothStep(190, 60, 125) has t =
    // -65 / -130 = 0.5 and returns 0.5.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(int width, int height, IndexSet allowed)
    : width_(width), height_(height),
      colours_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      allowed_(colours_.size(), allowed) {}

void Canvas::transform(const std::function<Colour(Colour)>& change) {
    for (Colour& c : colours_) {
        c = change(c);
    }
}

platform::PixelBlock Canvas::dither(const platform::Palette& palette) const {
    std::array<Colour, 16> entries;
    for (std::size_t i = 0; i < 16; ++i) {
        entries[i] = {palette[i].red / 63.0f, palette[i].green / 63.0f, palette[i].blue / 63.0f};
    }
    platform::PixelBlock block{width_, height_, std::vector<std::uint8_t>(colours_.size())};
    std::vector<Colour> work = colours_;
    for (int y = 0; y < height_; ++y) {
        // Odd rows run leftwards, and `step` mirrors the spreading below, so error still goes only
        // to pixels not yet visited.
        const bool leftward = y % 2 == 1;
        const int step = leftward ? -1 : 1;
        for (int i = 0; i < width_; ++i) {
            const int x = leftward ? width_ - 1 - i : i;
            Colour want = work[index(x, y)];
            // Bounds the error carried in, which would otherwise pile up where the allowed entries
            // are far from the wanted colour.
            want = {std::clamp(want.red, -0.25f, 1.25f), std::clamp(want.green, -0.25f, 1.25f),
                    std::clamp(want.blue, -0.25f, 1.25f)};
            // With an empty mask no entry is tried and the pixel gets index 0.
            int best = 0;
            float bestDistance = 1e9f;
            const IndexSet allowed = allowed_[index(x, y)];
            for (int c = 0; c < 16; ++c) {
                if ((allowed & (1u << c)) == 0) {
                    continue;
                }
                const float dr = want.red - entries[c].red;
                const float dg = want.green - entries[c].green;
                const float db = want.blue - entries[c].blue;
                // Green weighs most and blue least in what the eye sees.
                const float distance = 0.30f * dr * dr + 0.59f * dg * dg + 0.11f * db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = c;
                }
            }
            block.pixels[index(x, y)] = static_cast<std::uint8_t>(best);
            const Colour error = want + entries[static_cast<std::size_t>(best)] * -1.0f;
            const auto spread = [&](int dx, int dy, float weight) {
                const int nx = x + dx * step, ny = y + dy;
                // Error that would leave the picture is dropped; ny needs no lower check because
                // dy is 0 or 1.
                if (nx >= 0 && nx < width_ && ny < height_) {
                    Colour& c = work[index(nx, ny)];
                    c = c + error * weight;
                }
            };
            // The weights add up to 1, so away from the borders the whole error is passed on.
            spread(1, 0, 7.0f / 16);
            spread(-1, 1, 3.0f / 16);
            spread(0, 1, 5.0f / 16);
            spread(1, 1, 1.0f / 16);
        }
    }
    return block;
}

float NumberSource::next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and never
    // rounds up to 1.
    return static_cast<float>(state_ >> 40) / static_cast<float>(1ULL << 24);
}

namespace {

/// A number in [0, 1) for lattice point (i, j).
float lattice(int i, int j, std::uint32_t seed) {
    // Unsigned arithmetic lets negative coordinates and large products wrap, where signed overflow
    // would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u +
                      static_cast<std::uint32_t>(j) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

} // namespace

float valueNoise(float x, float y, int period, std::uint32_t seed) {
    // A plain cast truncates towards zero; floor puts -0.25 in cell -1 with fraction 0.75, keeping
    // the noise continuous across zero.
    const float fx = std::floor(x), fy = std::floor(y);
    const int i = static_cast<int>(fx), j = static_cast<int>(fy);
    const float tx = smoothStep(0, 1, x - fx), ty = smoothStep(0, 1, y - fy);
    const auto at = [&](int a, int b) {
        // The second remainder handles negative cells: with period 72, -1 becomes 71 and 72
        // becomes 0, so the pattern closes on itself. A period of 0 leaves x unwrapped.
        const int wrapped = period > 0 ? ((a % period) + period) % period : a;
        return lattice(wrapped, b, seed);
    };
    const float top = at(i, j) + (at(i + 1, j) - at(i, j)) * tx;
    const float bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * tx;
    return top + (bottom - top) * ty;
}

} // namespace vesk::tools
