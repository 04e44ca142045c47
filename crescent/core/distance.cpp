// The Earth-Moon distance and the month's extremes; see distance.hpp.
#include "crescent/core/distance.hpp"

#include "astro/angles.hpp"
#include "crescent/core/month_calendar.hpp"

#include <array>
#include <cmath>

namespace vesk::crescent {

namespace {
/// A unit turn (cos x, sin x): multiplying two adds their angles, dividing
/// subtracts them.
struct Turn {
    double c;
    double s;
    static Turn of(double x) { return {std::cos(x), std::sin(x)}; }
    double cos() const { return c; }
    Turn operator*(const Turn& o) const { return {c * o.c - s * o.s, s * o.c + c * o.s}; }
    Turn operator/(const Turn& o) const { return {c * o.c + s * o.s, s * o.c - c * o.s}; }
};

// The last instant searched: one minute before the next month begins.
constexpr double lastMinute = 1.0 / 1440;

/// Golden-section narrowing of the extreme of `sign * distance` (sign +1
/// for a minimum, -1 for a maximum) inside [a, c]; best() is the best point
/// offered or evaluated so far (the first of equals).
class ExtremeSearch {
  public:
    explicit ExtremeSearch(double sign) : sign_(sign) {}

    /// Offers an evaluated point.
    void offer(double t, double distance) {
        if (!found_ || sign_ * distance < sign_ * best_.distanceKm) {
            best_ = {distance, t};
            found_ = true;
        }
    }

    /// Narrows [a, c]; b inside it with its known distance when hasMiddle.
    void narrow(double a, double c, bool hasMiddle, double b, double db) {
        constexpr double r = 0.6180339887498949; // (sqrt 5 - 1) / 2
        constexpr double g = 1 - r;
        double x0 = a;
        double x3 = c;
        double x1 = 0;
        double x2 = 0;
        double f1 = 0;
        double f2 = 0;
        if (!hasMiddle) {
            x1 = a + g * (c - a);
            x2 = a + r * (c - a);
            f1 = value(x1);
            f2 = value(x2);
        } else if (c - b > b - a) {
            x1 = b;
            f1 = sign_ * db;
            x2 = b + g * (c - b);
            f2 = value(x2);
        } else {
            x2 = b;
            f2 = sign_ * db;
            x1 = b - g * (b - a);
            f1 = value(x1);
        }
        while (x3 - x0 >= extremeTolerance) {
            if (f2 < f1) {
                x0 = x1;
                x1 = x2;
                f1 = f2;
                x2 = r * x1 + g * x3;
                f2 = value(x2);
            } else {
                x3 = x2;
                x2 = x1;
                f2 = f1;
                x1 = r * x2 + g * x0;
                f1 = value(x1);
            }
        }
    }

    const DistanceExtreme& best() const { return best_; }

  private:
    double value(double t) {
        const double distance = moonDistanceKm(t);
        offer(t, distance);
        return sign_ * distance;
    }

    double sign_;
    bool found_ = false;
    DistanceExtreme best_;
};

/// Finds the extreme of one kind over the samples of the month.
DistanceExtreme searchExtreme(double sign, const double* distance, const double* t, int n,
                              double end) {
    ExtremeSearch search(sign);
    for (int i = 0; i + 1 < n; ++i) {
        search.offer(t[i], distance[i]); // the last sample lies in the next month
    }
    auto atLeastAsGood = [sign](double x, double y) { return sign * x <= sign * y; };
    for (int j = 0; j < n; ++j) {
        const bool belowPrevious = j == 0 || atLeastAsGood(distance[j], distance[j - 1]);
        const bool belowNext = j == n - 1 || atLeastAsGood(distance[j], distance[j + 1]);
        if (!belowPrevious || !belowNext) {
            continue;
        }
        const double a = t[j == 0 ? 0 : j - 1];
        const double c = std::fmin(t[j == n - 1 ? n - 1 : j + 1], end);
        const bool inside = j > 0 && t[j] < end;
        if (j == n - 1) {
            search.offer(end, moonDistanceKm(end));
        }
        search.narrow(a, c, inside, t[j], distance[j]);
    }
    return search.best();
}
} // namespace

double moonDistanceKm(double jd) {
    const double t = (jd - 2415020) / 36525;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double omega =
        astro::degToRad(259.183275 - 1934.142 * t + 0.002078 * t2 + 0.0000022 * t3);
    const double e = 1 - 0.002495 * t - 0.00000752 * t2;
    const double a1 = astro::degToRad(51.2 + 20.2 * t);
    const double a2 = astro::degToRad(346.56 + 132.87 * t - 0.0091731 * t2);
    const double a3 = astro::degToRad(275.05 - 2.3 * t) + omega;
    const double sinA1 = std::sin(a1);
    const double sinA2 = std::sin(a2);
    const double sinOmega = std::sin(omega);

    const double m = astro::reducedRadians(358.475833 + 35999.0498 * t - 0.000150 * t2 -
                                           0.0000033 * t3 - 0.001778 * sinA1);
    const double mp =
        astro::reducedRadians(296.104608 + 477198.8491 * t + 0.009192 * t2 + 0.0000144 * t3 +
                              0.000817 * sinA1 + 0.003964 * sinA2 + 0.002541 * sinOmega);
    const double d =
        astro::reducedRadians(350.737486 + 445267.1142 * t - 0.001436 * t2 + 0.0000019 * t3 +
                              0.002011 * sinA1 + 0.003964 * sinA2 + 0.001964 * sinOmega);
    const double f =
        astro::reducedRadians(11.250889 + 483202.0251 * t - 0.003211 * t2 - 0.0000003 * t3 +
                              0.003964 * sinA2 - 0.024691 * sinOmega - 0.004328 * std::sin(a3));

    // Each term's angle is a sum of multiples of D, M, M' and F; its cosine
    // is the real part of the product of the unit turns of those angles
    // (the same value as the cosine of the summed angle, four sines and
    // cosines in place of thirty).
    const Turn dd = Turn::of(d);
    const Turn mm = Turn::of(m);
    const Turn mp1 = Turn::of(mp);
    const Turn ff = Turn::of(f);
    const Turn d2 = dd * dd;
    const Turn d4 = d2 * d2;
    const Turn mp2 = mp1 * mp1;
    const Turn mp3 = mp2 * mp1;
    const Turn f2 = ff * ff;
    const Turn mMp = mm * mp1;

    // The parallax in degrees, summed in single precision in this order.
    float p = 0.950724f;
    p += 0.051818 * mp1.cos();                      // M'
    p += 0.009531 * (d2 / mp1).cos();               // 2D - M'
    p += 0.007843 * d2.cos();                       // 2D
    p += 0.002824 * mp2.cos();                      // 2M'
    p += 0.000857 * (d2 * mp1).cos();               // 2D + M'
    p += 0.000533 * e * (d2 / mm).cos();            // 2D - M
    p += 0.000401 * e * (d2 / mMp).cos();           // 2D - M - M'
    p += 0.000320 * e * (mp1 / mm).cos();           // M' - M
    p += -0.000271 * dd.cos();                      // D
    p += -0.000264 * e * mMp.cos();                 // M + M'
    p += -0.000198 * (f2 / mp1).cos();              // 2F - M'
    p += 0.000173 * mp3.cos();                      // 3M'
    p += 0.000167 * (d4 / mp1).cos();               // 4D - M'
    p += -0.000111 * e * mm.cos();                  // M
    p += 0.000103 * (d4 / mp2).cos();               // 4D - 2M'
    p += -0.000084 * (mp2 / d2).cos();              // 2M' - 2D
    p += -0.000083 * (d2 * mm).cos();               // 2D + M
    p += 0.000079 * (d2 * mp2).cos();               // 2D + 2M'
    p += 0.000072 * d4.cos();                       // 4D
    p += 0.000064 * e * (d2 * mp1 / mm).cos();      // 2D - M + M'
    p += -0.000063 * e * (d2 * mm / mp1).cos();     // 2D + M - M'
    p += 0.000041 * e * (mm * dd).cos();            // M + D
    p += 0.000035 * e * (mp2 / mm).cos();           // 2M' - M
    p += -0.000033 * (mp3 / d2).cos();              // 3M' - 2D
    p += -0.000030 * (mp1 * dd).cos();              // M' + D
    p += -0.000029 * (f2 / d2).cos();               // 2F - 2D
    p += -0.000029 * e * (mp2 * mm).cos();          // 2M' + M
    p += 0.000026 * e * e * (d2 / (mm * mm)).cos(); // 2D - 2M
    p += -0.000023 * (f2 / d2 * mp1).cos();         // 2F - 2D + M'
    p += 0.000019 * (d4 / mMp).cos();               // 4D - M - M'

    return 6378.14 / std::sin(astro::degToRad(p));
}

DistanceExtremes findDistanceExtremes(int month, std::int32_t year) {
    const double jd0 = jdFromCalendar(year, month, 1);
    const int days = daysInMonth(month, year);
    const int n = days + 1;
    std::array<double, 32> t{};
    std::array<double, 32> distance{};
    for (int i = 0; i < n; ++i) {
        t[i] = jd0 + i;
        distance[i] = moonDistanceKm(t[i]);
    }
    const double end = jd0 + days - lastMinute;
    DistanceExtremes extremes;
    extremes.minimum = searchExtreme(+1, distance.data(), t.data(), n, end);
    extremes.maximum = searchExtreme(-1, distance.data(), t.data(), n, end);
    return extremes;
}

} // namespace vesk::crescent
