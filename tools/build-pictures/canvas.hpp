// The canvas the strips are painted on: colours in display levels 0-1 per
// channel, with, per pixel, the set of screen colours the pixel may take;
// and its reduction to palette indices by error diffusion.
#pragma once

#include "platform/palette.hpp"
#include "platform/raster.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace vesk::tools {

/// A colour in display levels, 0 (none) to 1 (full), per channel.
struct Colour {
    float red = 0, green = 0, blue = 0;
};

Colour operator+(Colour a, Colour b);
Colour operator*(Colour a, float k);
/// a where t is 0, b where t is 1.
Colour mix(Colour a, Colour b, float t);
/// A grey of `level`.
inline Colour greyColour(float level) {
    return {level, level, level};
}

/// A set of palette indices as a bit mask (bit i: index i may be used).
using IndexSet = std::uint16_t;
/// The set of the listed indices.
IndexSet indexSet(std::initializer_list<int> indices);

/// The smooth step from 0 at `edge0` to 1 at `edge1`.
float smoothStep(float edge0, float edge1, float x);

/// A picture in the making.
class Canvas {
  public:
    /// A black canvas whose pixels may all take any index of `allowed`.
    Canvas(int width, int height, IndexSet allowed);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return colours_[index(x, y)]; }
    Colour at(int x, int y) const { return colours_[index(x, y)]; }
    /// The indices pixel (x, y) may take.
    IndexSet& allowedAt(int x, int y) { return allowed_[index(x, y)]; }

    /// Replaces every pixel's colour c by change(c).
    void transform(const std::function<Colour(Colour)>& change);

    /// The palette indices: Floyd-Steinberg error diffusion in serpentine
    /// order, each pixel taking the nearest of its allowed entries of
    /// `palette` (squared distance of display levels).
    platform::PixelBlock dither(const platform::Palette& palette) const;

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_;
    int height_;
    std::vector<Colour> colours_;
    std::vector<IndexSet> allowed_;
};

/// A deterministic source of numbers for stars and textures (the same on
/// every machine): a 64-bit linear congruential generator.
class NumberSource {
  public:
    explicit NumberSource(std::uint64_t seed) : state_(seed) {}
    /// A number in [0, 1).
    float next();

  private:
    std::uint64_t state_;
};

/// Smooth value noise of period `period` in x (whole number of cells), in
/// [0, 1]; `seed` picks one of many patterns.
float valueNoise(float x, float y, int period, std::uint32_t seed);

} // namespace vesk::tools
