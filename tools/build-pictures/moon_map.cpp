// The Moon as the strips show it; see moon_map.hpp.
#include "tools/build-pictures/moon_map.hpp"

#include "platform/picture_png.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::tools {

namespace {

// Turns a square picture of the Moon into two maps of linear brightness, one sharp and one
// blurred, and paints lit discs from them. A load must have succeeded before anything is sampled,
// because the samplers do not check for empty maps. For each pixel paintMoon finds the point on
// the sphere, tilts its normal by the slope of the height map, works out sunlight and earthshine
// in linear light, and converts to display levels just before blending into the canvas.
constexpr float kDegree = 3.14159265f / 180;
/// The photograph's own limb is dark; the map is read inside it.
constexpr float kMapScale = 0.975f;

} // namespace

float displayFromLinear(float linear) {
    // The floor at 0 matters because pow of a negative base with a fractional exponent is NaN.
    // Linear 0.5 becomes about 0.73.
    return std::pow(std::max(linear, 0.0f), 1 / 2.2f);
}

float linearFromDisplay(float display) {
    return std::pow(std::max(display, 0.0f), 2.2f);
}

bool MoonMap::load(const std::string& path, std::string& error) {
    const platform::Picture picture = platform::loadPngPicture(path, &error);
    // A picture without width counts as a failed load; the general message is used only if `error`
    // is still empty.
    if (picture.width <= 0 || picture.width != picture.height) {
        if (error.empty()) {
            error = "not a square picture of the Moon";
        }
        return false;
    }
    size_ = picture.width;
    linear_.resize(picture.pixels.size());
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t p = picture.pixels[i];
        const float grey =
            (0.30f * ((p >> 16) & 255) + 0.59f * ((p >> 8) & 255) + 0.11f * (p & 255)) / 255.0f;
        linear_[i] = linearFromDisplay(grey);
    }
    // A box blur, three passes each way, for the height map.
    const int reach = std::max(1, size_ / 60);
    // The blur runs in place on this copy, leaving linear_ sharp for albedo. A picture 600 pixels
    // wide has a reach of 10, so each average takes 21 samples.
    smooth_ = linear_;
    std::vector<float> line(static_cast<std::size_t>(size_));
    for (int pass = 0; pass < 6; ++pass) {
        const bool rows = pass % 2 == 0;
        for (int a = 0; a < size_; ++a) {
            for (int b = 0; b < size_; ++b) {
                float sum = 0;
                int count = 0;
                for (int d = -reach; d <= reach; ++d) {
                    // Repeating the border pixel keeps the count at 2 * reach + 1, so the borders
                    // are not darkened by missing samples.
                    const int c = std::clamp(b + d, 0, size_ - 1);
                    sum += smooth_[rows ? static_cast<std::size_t>(a) * size_ + c
                                        : static_cast<std::size_t>(c) * size_ + a];
                    ++count;
                }
                // Results wait in `line` until the whole row or column is done; writing them
                // straight back would feed blurred values into the sums that follow.
                line[static_cast<std::size_t>(b)] = sum / count;
            }
            for (int b = 0; b < size_; ++b) {
                smooth_[rows ? static_cast<std::size_t>(a) * size_ + b
                             : static_cast<std::size_t>(b) * size_ + a] =
                    line[static_cast<std::size_t>(b)];
            }
        }
    }
    return true;
}

float MoonMap::sample(const std::vector<float>& map, float u, float v) const {
    const float half = (size_ - 1) / 2.0f;
    // The upper bound leaves room for the neighbour at x + 1: at size 600 the limit is 598.999, so
    // x is at most 598.
    const float fx = std::clamp(half + u * kMapScale * half, 0.0f, size_ - 1.001f);
    const float fy = std::clamp(half + v * kMapScale * half, 0.0f, size_ - 1.001f);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const float tx = fx - x, ty = fy - y;
    const auto at = [&](int i, int j) { return map[static_cast<std::size_t>(j) * size_ + i]; };
    const float top = at(x, y) + (at(x + 1, y) - at(x, y)) * tx;
    const float bottom = at(x, y + 1) + (at(x + 1, y + 1) - at(x, y + 1)) * tx;
    return top + (bottom - top) * ty;
}

float MoonMap::albedo(float u, float v) const {
    return sample(linear_, u, v);
}

float MoonMap::height(float u, float v) const {
    // The blurred map gives the broad slopes, and the share of the sharp one keeps small features
    // visible in the relief.
    return sample(smooth_, u, v) * 0.6f + sample(linear_, u, v) * 0.4f;
}

void paintMoon(Canvas& canvas, const MoonMap& map, const MoonView& view, const LightAt& light) {
    // The Sun's direction lies in the x-z plane, with z towards the viewer: 0 degrees gives (0,
    // -1), behind the Moon, 90 gives (1, 0), from the right, and 180 gives (0, 1), face on.
    const float sx = std::sin(view.sunAngle * kDegree);
    const float sz = -std::cos(view.sunAngle * kDegree);
    // The box is one pixel wider than the disc to take in the smoothed limb, and is cut to the
    // canvas so a Moon may hang over its border.
    const int x0 = std::max(0, static_cast<int>(std::floor(view.centreX - view.radius - 1)));
    const int x1 = std::min(canvas.width() - 1, static_cast<int>(view.centreX + view.radius + 1));
    const int y0 = std::max(0, static_cast<int>(std::floor(view.centreY - view.radius - 1)));
    const int y1 = std::min(canvas.height() - 1, static_cast<int>(view.centreY + view.radius + 1));
    const float step = 1.0f / view.radius; // one pixel in disc units
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float u = (x + 0.5f - view.centreX) / view.radius;
            const float v = (y + 0.5f - view.centreY) / view.radius;
            const float r = std::sqrt(u * u + v * v);
            // Share of the pixel inside the disc: 0.5 on the limb itself, 1 from half a pixel
            // inside, 0 from half a pixel outside.
            const float coverage = std::clamp((1 - r) * view.radius + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0) {
                continue;
            }
            // Partly covered pixels may have centres beyond the limb; pulling them back to 0.999
            // keeps the point on the sphere.
            const float uc = r > 0.999f ? u * 0.999f / r : u;
            const float vc = r > 0.999f ? v * 0.999f / r : v;
            const float z = std::sqrt(std::max(0.0f, 1 - uc * uc - vc * vc));
            // The surface normal, tilted by the slope of the height map.
            float nx = uc, ny = vc, nz = z;
            if (view.relief > 0) {
                // Central differences one canvas pixel to each side. Brighter ground counts as
                // higher, and the normal leans away from the rise.
                const float du = (map.height(uc + step, vc) - map.height(uc - step, vc)) / 2;
                const float dv = (map.height(uc, vc + step) - map.height(uc, vc - step)) / 2;
                nx -= view.relief * du;
                ny -= view.relief * dv;
                const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
                nx /= length;
                ny /= length;
                nz /= length;
            }
            // The Sun has no y component, so ny acts only through the normalisation.
            const float mu0 = nx * sx + nz * sz;
            // The floor keeps the quotient below finite at the limb. For a full Moon without
            // relief mu0 equals mu over nearly all the disc, so lit is z / (2z) * 2 = 1.
            const float mu = std::max(z, 0.05f);
            // Lommel-Seeliger: the full Moon is evenly bright to the limb;
            // the terminator softened over about a pixel.
            const float lit = std::min(std::max(mu0, 0.0f) / (std::max(mu0, 0.0f) + mu) * 2, 1.5f);
            // Uses the untilted normal, so relief cannot light slopes deep in the night side; on
            // the terminator itself the value is 0.5.
            const float soft = smoothStep(-step, step, uc * sx + z * sz);
            const float albedo = map.albedo(uc, vc);
            const Colour sun = light ? light(x + 0.5f, y + 0.5f) : Colour{1, 1, 1};
            const float day = albedo * lit * soft * view.exposure;
            // Earthshine fades in as sunlight fades out, and is not coloured by `light`.
            const float night = albedo * view.earthshine * (1 - soft) * view.exposure;
            const Colour linear = sun * day + Colour{night, night, night};
            const Colour shown = {displayFromLinear(linear.red), displayFromLinear(linear.green),
                                  displayFromLinear(linear.blue)};
            Colour& pixel = canvas.at(x, y);
            // Blending with what is already there hides stars painted earlier behind the disc. The
            // allowed indices are left alone, so a caller wanting other colours sets them itself.
            pixel = mix(pixel, shown, coverage);
        }
    }
}

} // namespace vesk::tools
