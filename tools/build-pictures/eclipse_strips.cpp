// The eclipse strips: the corona of a total solar eclipse, the Moon's path
// through the Earth's shadow, and an eclipsed Sun setting over the sea.
#include "tools/build-pictures/strips.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::tools {

namespace {

constexpr float kPi = 3.14159265f;

Colour displayFrom(Colour linear) {
    return {displayFromLinear(linear.red), displayFromLinear(linear.green),
            displayFromLinear(linear.blue)};
}

/// Brightness of the corona (linear light) at distance `rho` solar radii and
/// position angle `angle` (radians, from north through east, left).
float coronaAt(float rho, float angle) {
    // The K corona falls off steeply; the streamers reach far out over the
    // equator, narrowing as they go; plumes stand over the poles.
    float light = 0.8f * std::pow(rho, -7.0f) + 0.05f * std::pow(rho, -3.0f);
    const float streamers[][3] = {// position angle (degrees), width (degrees at the limb), strength
                                  {68, 26, 1.0f},
                                  {104, 20, 0.8f},
                                  {252, 24, 0.9f},
                                  {291, 18, 0.7f},
                                  {140, 12, 0.35f}};
    for (const auto& s : streamers) {
        float d = std::remainder(angle - s[0] * kPi / 180, 2 * kPi);
        const float width = s[1] * kPi / 180 / std::pow(rho, 0.9f);
        light += s[2] * 0.45f * std::exp(-(d * d) / (width * width)) * std::pow(rho, -2.3f);
    }
    const float polar = std::pow(std::abs(std::cos(angle)), 6.0f);
    const float plumes = valueNoise(angle * 36 / kPi, 0, 72, 5);
    light += polar * 0.5f * plumes * plumes * std::pow(rho, -4.0f);
    // Fine rays over everything: noise along the angle, stretched outwards.
    const float rays = valueNoise(angle * 60 / kPi, rho * 0.6f, 120, 9) * 0.6f +
                       valueNoise(angle * 160 / kPi, rho * 0.3f, 320, 3) * 0.4f;
    const float fade = std::exp(-(rho / 3.8f) * (rho / 3.8f));
    return light * (0.3f + 1.4f * rays * rays) * fade;
}

/// Height of the prominences above the limb (solar radii) at `angle`.
float prominenceAt(float angle) {
    const float places[][3] = {// position angle (degrees), half width, height
                               {38, 11, 0.26f},
                               {121, 6, 0.16f},
                               {208, 14, 0.18f},
                               {318, 8, 0.32f}};
    float height = 0;
    for (const auto& p : places) {
        const float d = std::remainder(angle - p[0] * kPi / 180, 2 * kPi) * 180 / kPi;
        if (std::abs(d) < p[1] * 1.6f) {
            const float shape = std::exp(-(d * d) / (p[1] * p[1]));
            const float flame = 0.55f + 0.45f * valueNoise(angle * 240 / kPi, p[0], 480, 17);
            height = std::max(height, p[2] * shape * flame);
        }
    }
    return height;
}

Canvas solarEclipseStrip() {
    Canvas canvas(kStripSizes[0][0], kStripSizes[0][1], indexSet({0, 8, 1, 9, 7, 15, 11}));
    const float cx = 232, cy = 82, sunRadius = 30, moonRadius = 31;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float rho = r / sunRadius;
            const float angle = std::atan2(-dx, -dy); // from north through east (left)
            // The sky of totality: a deep blue, lighter towards the horizon.
            Colour linear = Colour{0.0003f, 0.0006f, 0.004f} * (0.4f + 1.2f * y / canvas.height());
            if (r > moonRadius - 0.5f) {
                const float corona = coronaAt(std::max(rho, 1.0f), angle) * 1.6f;
                linear = linear + Colour{0.95f, 0.97f, 1.0f} * corona;
                const float prominence = prominenceAt(angle);
                const float above = rho - 1;
                if (above < prominence ||
                    above < 0.025f + 0.02f * std::max(0.0f, std::sin(angle + 0.7f))) {
                    // Prominences and the chromosphere: hydrogen red.
                    linear = Colour{1.0f, 0.1f, 0.3f} * (0.45f + 0.5f * (1 - above / 0.3f));
                    canvas.allowedAt(x, y) = indexSet({0, 4, 12, 13, 5});
                } else if (above < prominence + 0.05f) {
                    canvas.allowedAt(x, y) = indexSet({0, 8, 1, 9, 7, 15, 11, 12, 13});
                }
            }
            Colour shown = displayFrom(linear);
            const float edge = std::clamp(moonRadius - r + 0.5f, 0.0f, 1.0f);
            shown = mix(shown, Colour{0, 0, 0}, edge);
            if (edge >= 1) {
                canvas.allowedAt(x, y) = indexSet({0, 8});
            }
            canvas.at(x, y) = shown;
        }
    }
    // Venus and Mercury shine through totality, with a few bright stars.
    scatterStars(canvas, 14, 0.6f, 71);
    for (const auto& [x, y, level] : {std::tuple{70, 46, 1.0f}, std::tuple{371, 118, 0.7f}}) {
        canvas.at(x, y) = greyColour(level);
        canvas.at(x + 1, y) = greyColour(level * 0.7f);
        canvas.at(x, y + 1) = greyColour(level * 0.7f);
    }
    return canvas;
}

/// The light in the Earth's shadow at distance `d` from its axis, in Moon
/// radii: full sunlight outside the penumbra, a greying penumbra, and in
/// the umbra the red light the Earth's air bends in, darkest at the middle,
/// with a bluer rim where the light crossed the ozone.
Colour shadowLight(float d) {
    const float umbra = 2.7f, penumbra = 4.7f;
    if (d >= penumbra) {
        return {1, 1, 1};
    }
    if (d >= umbra) {
        const float f = std::pow((d - umbra) / (penumbra - umbra), 0.7f);
        const float seen = 0.12f + 0.88f * f;
        return {seen, seen * (0.92f + 0.08f * f), seen * (0.85f + 0.15f * f)};
    }
    const float t = d / umbra;
    const float red = 0.035f + 0.09f * t * t * t;
    Colour light = Colour{1.0f, 0.36f, 0.13f} * red;
    const float rim = smoothStep(0.86f, 0.99f, t);
    return light + Colour{0.0f, 0.05f, 0.06f} * rim;
}

Canvas lunarEclipseStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[1][0], kStripSizes[1][1], indexSet({0, 8, 7, 15}));
    scatterStars(canvas, 80, 0.6f, 53);
    const float moonRadius = 27, shadowX = 230, shadowY = 74;
    for (int k = -3; k <= 3; ++k) {
        MoonView view;
        view.centreX = shadowX + 66.0f * k;
        view.centreY = shadowY + 10 - 3.0f * k;
        view.radius = moonRadius;
        view.sunAngle = 180;
        view.exposure = 0.8f;
        const float dx = view.centreX - shadowX, dy = view.centreY - shadowY;
        const bool shadowed = std::sqrt(dx * dx + dy * dy) < moonRadius * 5.8f;
        // In the umbra the Moon is shown brighter than it is, as the eye
        // sees it once used to the dark.
        const float umbraGain = 3.2f;
        view.exposure = 0.8f;
        paintMoon(canvas, map, view, [&](float x, float y) {
            const float ex = x - shadowX, ey = y - shadowY;
            const float d = std::sqrt(ex * ex + ey * ey) / moonRadius;
            Colour light = shadowLight(d);
            if (d < 2.7f) {
                light = light * umbraGain;
            }
            return light;
        });
        if (shadowed) {
            for (int y = static_cast<int>(view.centreY - moonRadius - 1);
                 y <= view.centreY + moonRadius + 1; ++y) {
                for (int x = static_cast<int>(view.centreX - moonRadius - 1);
                     x <= view.centreX + moonRadius + 1; ++x) {
                    const float ex = x + 0.5f - shadowX, ey = y + 0.5f - shadowY;
                    if (std::sqrt(ex * ex + ey * ey) < 2.75f * moonRadius) {
                        canvas.allowedAt(x, y) = indexSet({0, 8, 4, 6, 12, 3});
                    }
                }
            }
        }
    }
    return canvas;
}

/// The profile of the headland: its height above the horizon at x (pixels).
float headlandAt(float x) {
    if (x > 190) {
        return 0;
    }
    const float fall = smoothStep(190, 60, x);
    const float hills = 22 + 10 * valueNoise(x / 40, 0, 0, 29) + 4 * valueNoise(x / 9, 1, 0, 31);
    float height = hills * fall;
    // A lighthouse on the point.
    if (x >= 141 && x <= 145) {
        height = std::max(height, 10 * smoothStep(190, 60, 143) + 17);
    }
    return height;
}

Canvas seaSunsetStrip() {
    Canvas canvas(kStripSizes[2][0], kStripSizes[2][1], indexSet({0, 1, 5, 13, 12, 4, 6, 14}));
    const float horizon = 112;
    const float sunX = 318, sunY = 101, sunRadius = 19;
    const float moonX = 323, moonY = 95, moonRadius = 19.5f;
    const auto skyAt = [&](float y) {
        const float t = std::clamp(y / horizon, 0.0f, 1.0f);
        const Colour top{0.004f, 0.006f, 0.06f}, middle{0.12f, 0.02f, 0.14f},
            low{0.75f, 0.18f, 0.04f}, glow{1.0f, 0.55f, 0.12f};
        if (t < 0.45f) {
            return mix(top, middle, t / 0.45f);
        }
        if (t < 0.85f) {
            return mix(middle, low, (t - 0.45f) / 0.4f);
        }
        return mix(low, glow, (t - 0.85f) / 0.15f);
    };
    const auto sunGlow = [&](float x, float y) {
        const float dx = x - sunX, dy = (y - sunY) * 1.6f;
        return std::exp(-std::sqrt(dx * dx + dy * dy) / 38) * 0.55f;
    };
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            Colour linear;
            if (py < horizon) {
                linear = skyAt(py) + Colour{1.0f, 0.5f, 0.15f} * sunGlow(px, py);
                const float sd = std::hypot(px - sunX, py - sunY);
                const float md = std::hypot(px - moonX, py - moonY);
                const float sun = std::clamp(sunRadius - sd + 0.5f, 0.0f, 1.0f) *
                                  std::clamp(md - moonRadius + 0.5f, 0.0f, 1.0f);
                if (sun > 0) {
                    linear = mix(linear, Colour{1.0f, 0.8f, 0.3f} * 1.4f, sun);
                    canvas.allowedAt(x, y) = indexSet({12, 14, 15, 6});
                }
                if (md < moonRadius) {
                    // The Moon's disc against the bright sky near the Sun.
                    linear = linear * 0.85f;
                }
            } else {
                // The sea: the sky's light mirrored and darkened, the Sun's
                // path broken into glints by the waves.
                const float depth = (py - horizon) / (canvas.height() - horizon);
                const float mirrored = horizon - (py - horizon) * 2.2f;
                linear = skyAt(std::max(mirrored, 0.0f)) * (0.35f - 0.15f * depth);
                const float spread = 6 + 70 * depth;
                const float path = std::exp(-std::pow((px - sunX) / spread, 2.0f));
                const float waves = valueNoise(px / (3 + 10 * depth), py / 1.3f, 0, 41);
                const float glint = path * smoothStep(0.45f, 0.8f, waves) * (1.1f - 0.6f * depth);
                linear = linear + Colour{1.0f, 0.6f, 0.18f} * glint;
                canvas.allowedAt(x, y) = indexSet({0, 1, 5, 4, 12, 6, 14});
            }
            // The headland and its lighthouse stand black against it all.
            const float land = headlandAt(px);
            if (land > 0 && py > horizon - land && py < horizon + 1) {
                linear = {0.0f, 0.0f, 0.0f};
                canvas.allowedAt(x, y) = indexSet({0, 8});
            }
            canvas.at(x, y) = displayFrom(linear);
        }
    }
    // The lighthouse's lamp.
    canvas.at(143, static_cast<int>(horizon - headlandAt(143)) - 1) = {1.0f, 1.0f, 0.5f};
    canvas.allowedAt(143, static_cast<int>(horizon - headlandAt(143)) - 1) = indexSet({14});
    scatterStars(canvas, 18, 0.5f, 67);
    return canvas;
}

} // namespace

std::array<Canvas, 3> paintEclipseStrips(const MoonMap& map) {
    return {solarEclipseStrip(), lunarEclipseStrip(map), seaSunsetStrip()};
}

} // namespace vesk::tools
