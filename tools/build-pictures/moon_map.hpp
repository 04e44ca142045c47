// The Moon as the strips show it: a photograph of the full Moon (the disc
// filling the picture, north up) used as the map of the surface's
// brightness, lit again for any phase, with the relief the brightness
// suggests near the terminator.
#pragma once

#include "tools/build-pictures/canvas.hpp"

#include <functional>
#include <string>
#include <vector>

namespace vesk::tools {

class MoonMap {
  public:
    /// Loads the photograph at `path` (a PNG); false, with the reason in
    /// `error`, when it cannot be read.
    bool load(const std::string& path, std::string& error);

    /// The surface's brightness in linear light (0-1) at disc point (u, v):
    /// u to the right (east on the sky is left), v down, u^2 + v^2 <= 1.
    float albedo(float u, float v) const;
    /// The brightness smoothed over about a twentieth of the radius, for the
    /// height the relief shading takes from it.
    float height(float u, float v) const;

  private:
    float sample(const std::vector<float>& map, float u, float v) const;
    int size_ = 0;
    std::vector<float> linear_; ///< size_ x size_ linear brightness
    std::vector<float> smooth_; ///< the same, smoothed
};

/// How one Moon is seen on a canvas.
struct MoonView {
    float centreX = 0, centreY = 0; ///< canvas pixels
    float radius = 10;              ///< canvas pixels
    /// Elongation of the Sun from the Moon in degrees: 0 new Moon, 90 first
    /// quarter (lit on the right), 180 full, 270 last quarter.
    float sunAngle = 180;
    float earthshine = 0; ///< light on the night side, as a share of full light
    float relief = 0;     ///< strength of the relief shading (0 for none)
    float exposure = 1;   ///< brightness scale of the whole disc
};

/// The light reaching the surface at canvas pixel (x, y), per channel (1 for
/// full sunlight); by default full sunlight everywhere.
using LightAt = std::function<Colour(float x, float y)>;

/// Paints the Moon of `view` over the canvas (the limb smoothed), in display
/// levels, with the sunlight `light` gives.
void paintMoon(Canvas& canvas, const MoonMap& map, const MoonView& view, const LightAt& light = {});

/// A display level (0-1) from linear light, and back.
float displayFromLinear(float linear);
float linearFromDisplay(float display);

} // namespace vesk::tools
