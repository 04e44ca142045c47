// Easter Sunday of a Gregorian year; see easter.hpp.
#include "skycalc/core/easter.hpp"

namespace vesk::skycalc {

namespace {
// Floored division and remainder; the year is positive here, but the
// arithmetic stays correct for any sign of its intermediate values.
std::int64_t floorDiv(std::int64_t x, std::int64_t n) {
    const std::int64_t q = x / n;
    // Integer division truncates towards zero, so an inexact quotient of mixed signs is lowered by
    // one: -7 / 3 gives -2, then -3.
    return (x % n != 0 && (x < 0) != (n < 0)) ? q - 1 : q;
}
std::int64_t floorMod(std::int64_t x, std::int64_t n) {
    return x - floorDiv(x, n) * n;
}
} // namespace

EasterDate easterSunday(std::int32_t year) {
    const std::int64_t y = year;
    const std::int64_t a = floorMod(y, 19);
    const std::int64_t b = floorDiv(y, 100);
    const std::int64_t c = y - 100 * b;
    const std::int64_t d = floorDiv(b, 4);
    const std::int64_t e = b - 4 * d;
    const std::int64_t f = floorDiv(b + 8, 25);
    const std::int64_t g = floorDiv(1 - f + b, 3);
    const std::int64_t h = floorMod(19 * a + b - d - g + 15, 30);
    const std::int64_t i = floorDiv(c, 4);
    const std::int64_t k = c - 4 * i;
    // With h at most 29 and k at most 3, the 32 keeps the dividend from falling below 0.
    const std::int64_t l = floorMod(2 * e + 32 + 2 * i - h - k, 7);
    const std::int64_t m = floorDiv(a + 11 * h + 22 * l, 451);
    // n holds month and day together. For 2024, a = 10, h = 4, l = 5 and m = 0, so n = 123 = 3 *
    // 31 + 30: month 3, day 30 + 1, that is 31 March.
    const std::int64_t n = h + l - 7 * m + 114;
    EasterDate easter;
    easter.day = static_cast<int>(floorMod(n, 31) + 1);
    easter.month = static_cast<int>(floorDiv(n, 31));
    return easter;
}

EasterTiming easterTiming(std::int32_t year, const EasterDate& easter, int todayYear,
                          int todayMonth, int todayDay) {
    // Year, month and day are compared in that order, each only when the ones before are equal;
    // `easter` must therefore belong to `year`, and is not looked at when the years differ.
    if (year != todayYear) {
        return year > todayYear ? EasterTiming::future : EasterTiming::past;
    }
    if (todayMonth != easter.month) {
        return todayMonth > easter.month ? EasterTiming::past : EasterTiming::future;
    }
    if (todayDay != easter.day) {
        return todayDay > easter.day ? EasterTiming::past : EasterTiming::future;
    }
    return EasterTiming::today;
}

} // namespace vesk::skycalc
