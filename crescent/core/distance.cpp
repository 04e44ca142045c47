// The Earth-Moon distance and the month's extremes; see distance.hpp.
#include "crescent/core/distance.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "astro/mean_elements.hpp"
#include "astro/numerics.hpp"
#include "crescent/core/month_calendar.hpp"

#include <array>
#include <cmath>
#include <optional>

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

/// The search for the extreme of `sign * distance` (sign +1 for a minimum,
/// -1 for a maximum): golden-section narrowings of brackets, every point
/// they evaluate offered; best() is the best point offered or evaluated so
/// far (the first of equals).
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

    /// Narrows [a, c] (astro::goldenSectionNarrowing); b inside it with its
    /// known distance when hasMiddle.
    void narrow(double a, double c, bool hasMiddle, double b, double db) {
        std::optional<astro::KnownPoint> inside;
        if (hasMiddle) {
            inside = astro::KnownPoint{b, sign_ * db};
        }
        astro::goldenSectionNarrowing([this](double t) { return value(t); }, a, c, inside,
                                      extremeTolerance);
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
    const double t = astro::julianCenturiesSince1900(jd);
    const double omega = astro::degToRad(astro::moonNodeLongitudeDegrees(t));
    const double e = astro::moonEccentricityFactor(t);
    const double a1 = astro::degToRad(astro::moonAdditiveArgument1Degrees(t));
    const double a2 = astro::degToRad(astro::moonAdditiveArgument2Degrees(t));
    const double a3 = astro::moonNodeTermRadians(t);
    const double sinA1 = std::sin(a1);
    const double sinA2 = std::sin(a2);
    const double sinOmega = std::sin(omega);

    const double m = astro::reducedRadians(astro::sunMeanAnomalyLunarDegrees(t) - 0.001778 * sinA1);
    const double mp = astro::reducedRadians(astro::moonMeanAnomalyDegrees(t) + 0.000817 * sinA1 +
                                            0.003964 * sinA2 + 0.002541 * sinOmega);
    const double d = astro::reducedRadians(astro::moonMeanElongationDegrees(t) + 0.002011 * sinA1 +
                                           0.003964 * sinA2 + 0.001964 * sinOmega);
    const double f =
        astro::reducedRadians(astro::moonArgumentOfLatitudeDegrees(t) + 0.003964 * sinA2 -
                              0.024691 * sinOmega - 0.004328 * std::sin(a3));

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
