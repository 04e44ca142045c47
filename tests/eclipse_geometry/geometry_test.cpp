// The pure parts of the eclipse geometry: polynomial fits at Chebyshev
// nodes, sidereal time (Meeus's worked example), the site on the ellipsoid,
// the obscuration, the refraction and the civil date of a Julian day.
#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/civil_date.hpp"
#include "eclipse_geometry/earth_ellipsoid.hpp"
#include "eclipse_geometry/solar_local.hpp"
#include "eclipse_geometry/time_polynomial.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace vesk::eclipse {
namespace {

constexpr double pi = std::numbers::pi;

TEST(TimePolynomial, RecoversAPolynomialAndItsDerivativesFromItsNodes) {
    const auto f = [](double t) { return 0.5 - 0.25 * t + 3e-3 * t * t - 2e-4 * t * t * t; };
    const std::vector<double> nodes = chebyshevNodes(25, 4.0);
    std::vector<double> values;
    for (double t : nodes) {
        values.push_back(f(t));
    }
    const TimePolynomial p = fitAtChebyshevNodes(values, 4.0, 5);
    ASSERT_EQ(p.coefficients.size(), 6u);
    EXPECT_NEAR(p.coefficients[0], 0.5, 1e-14);
    EXPECT_NEAR(p.coefficients[1], -0.25, 1e-14);
    EXPECT_NEAR(p.coefficients[2], 3e-3, 1e-14);
    EXPECT_NEAR(p.coefficients[3], -2e-4, 1e-14);
    EXPECT_NEAR(p.coefficients[5], 0, 1e-14);
    EXPECT_NEAR(p.rate(1.5), -0.25 + 6e-3 * 1.5 - 6e-4 * 1.5 * 1.5, 1e-13);
    EXPECT_NEAR(p.acceleration(-2), 6e-3 + 1.2e-3 * 2, 1e-13);
    EXPECT_LT(largestResidual(p, values, 4.0), 1e-15);
    // A function no low degree holds: the residual falls as the degree rises.
    std::vector<double> wave;
    for (double t : chebyshevNodes(25, 1.0)) {
        wave.push_back(std::sin(t));
    }
    double last = 1;
    for (int degree : {3, 5, 7, 9}) {
        const double residual = largestResidual(fitAtChebyshevNodes(wave, 1.0, degree), wave, 1.0);
        EXPECT_LT(residual, last / 10) << degree;
        last = residual;
    }
}

// Meeus, example 11.a: Palomar, latitude 33°21'22", 1706 m:
// rho sin phi' = 0.546861, rho cos phi' = 0.836339 (with the IAU 1976
// ellipsoid there; WGS84's flattening moves the sixth digit by one).
TEST(EarthEllipsoid, PalomarOfMeeussExample) {
    const SiteRadius r = siteRadius((33 + 21 / 60.0 + 22 / 3600.0) * pi / 180, 1706);
    EXPECT_NEAR(r.rhoSinPhi, 0.546861, 2e-6);
    EXPECT_NEAR(r.rhoCosPhi, 0.836339, 2e-6);
    const SiteRadius pole = siteRadius(pi / 2, 0);
    EXPECT_NEAR(pole.rhoSinPhi, 1 - earthFlattening, 1e-12);
    EXPECT_NEAR(pole.rhoCosPhi, 0, 1e-12);
}

TEST(SolarLocal, ObscurationOfTheDiscs) {
    EXPECT_EQ(solarObscuration(1, 0.5, 1.6), 0);
    EXPECT_EQ(solarObscuration(1, 1.1, 0.05), 1);
    EXPECT_NEAR(solarObscuration(1, 0.9, 0.05), 0.81, 1e-15);
    // Equal discs half a radius apart: the lens of the circle-circle formula.
    const double lens = 2 * std::acos(0.25) - 0.5 * std::sqrt(1 - 0.0625);
    EXPECT_NEAR(solarObscuration(1, 1, 0.5), lens / pi, 1e-12);
}

// Meeus, ch. 16: at the horizon Saemundsson's formula gives 29' (34.5'
// less the formula's own difference); 1 degree gives about 24'; far below
// the horizon nothing is added.
TEST(SolarLocal, RefractionOfTheAltitude) {
    EXPECT_NEAR((refractedAltitude(0, 1010, 10) - 0) * 60, 29.0, 0.5);
    EXPECT_NEAR((refractedAltitude(45, 1010, 10) - 45) * 60, 1.0, 0.05);
    EXPECT_GT(refractedAltitude(5, 1050, -20) - 5, refractedAltitude(5, 980, 30) - 5);
    EXPECT_EQ(refractedAltitude(-10, 1010, 10), -10);
}

TEST(CivilDate, JulianAndGregorianDates) {
    const struct {
        double jd;
        int year, month, day;
        double hour;
    } cases[] = {
        {2451545.0, 2000, 1, 1, 12},      {2299160.5, 1582, 10, 15, 0}, {2299159.5, 1582, 10, 4, 0},
        {2436116.31, 1957, 10, 4, 19.44}, {1842713.0, 333, 1, 27, 12},  {0.0, -4712, 1, 1, 12},
    };
    for (const auto& c : cases) {
        const CivilDate d = civilDateOf(c.jd);
        EXPECT_EQ(d.year, c.year) << c.jd;
        EXPECT_EQ(d.month, c.month) << c.jd;
        EXPECT_EQ(d.day, c.day) << c.jd;
        EXPECT_NEAR(d.hour, c.hour, 1e-6) << c.jd;
    }
    EXPECT_LT(civilDateOf(2451545.5 - 1e-12).hour, 24.0);
}

} // namespace
} // namespace vesk::eclipse
