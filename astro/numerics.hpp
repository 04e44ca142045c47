// Searches on a real function of one real variable: a root by bisection,
// the least value by golden sections (in two forms, named apart: the
// eclipse contacts' bracket recomputed from its ends, and the distance
// extremes' Numerical Recipes narrowing, which can start from a known inner
// point), and the scans that bracket a minimum or a sign change first.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace vesk::astro {

/// A real function of one real variable.
using RealFunction = std::function<double(double)>;

/// The x in [a, b] where f changes sign, f(a) and f(b) of opposite signs
/// (f(a) < 0 or not decides the side): bisection until the bracket is no
/// wider than `tolerance`, then its middle. f(b) is never evaluated.
/// Source: Press et al., Numerical Recipes, 9.1.
double bisectionRoot(const RealFunction& f, double a, double b, double tolerance);

/// The x in [low, high] where f is least, f unimodal there: golden sections
/// with both inner points recomputed from the bracket's ends (c = b - r (b -
/// a), d = a + r (b - a), r = (sqrt 5 - 1) / 2) until the bracket is no
/// wider than `tolerance`, then its middle.
/// Source: Press et al., Numerical Recipes, 10.1.
double goldenSectionMinimum(const RealFunction& f, double low, double high, double tolerance);

/// A point of a function already evaluated: f(x) = value.
struct KnownPoint {
    double x = 0;
    double value = 0;
};

/// The least value of f inside [a, c] by golden sections in Numerical
/// Recipes' form: the new inner point a weighted mean of the last two (x2 =
/// r x1 + (1 - r) x3), r = 0.6180339887498949, until the bracket is
/// narrower than `tolerance`; returns the better of the two last inner
/// points. With `inside` (a point strictly inside with its known value) the
/// search starts from it and evaluates one new point only, in the larger of
/// the two parts; without, it evaluates the two golden points of [a, c].
/// Every point it evaluates goes through f, so a caller can keep its own
/// best of all of them. Unlike goldenSectionMinimum it stops on a strict
/// bound and gives an inner point, not the bracket's middle, so the two
/// evaluate different points and part in the last bits.
/// Source: Press et al., Numerical Recipes, 10.1, golden.
double goldenSectionNarrowing(const RealFunction& f, double a, double c,
                              std::optional<KnownPoint> inside, double tolerance);

/// The least of f over [low, high]: f sampled from low every `step` up to
/// high, then goldenSectionMinimum to `tolerance` within one step either
/// side of the least sample (clipped to [low, high]). The first of equal
/// samples wins.
double scannedMinimum(const RealFunction& f, double low, double high, double step,
                      double tolerance);

/// The x where f, negative at `from`, turns non-negative: f sampled from
/// from + step on by `step` (negative: backwards) no further than `limit`,
/// and the first sample with f >= 0 refined with bisectionRoot to
/// `tolerance` against the sample before it; nothing when no sample within
/// `limit` reaches 0.
std::optional<double> scannedCrossing(const RealFunction& f, double from, double step, double limit,
                                      double tolerance);

/// A place where a function changes sign, and which way it goes there.
struct SignChange {
    double x = 0;
    bool rising = false; ///< from negative to non-negative
};

/// Every x in [from, to] where f changes sign: f sampled at equal steps of
/// at most `step` (one step at least), each change between two samples
/// refined with bisectionRoot to `tolerance`; in increasing x. Nothing when
/// `to` is not above `from`.
std::vector<SignChange> signChanges(const RealFunction& f, double from, double to, double step,
                                    double tolerance);

} // namespace vesk::astro
