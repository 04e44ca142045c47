// The principal phases of the Moon in a month; see phases.hpp.
#include "crescent/core/phases.hpp"

#include "astro/angles.hpp"
#include "crescent/core/month_calendar.hpp"

#include <cmath>

namespace vesk::crescent {

namespace {
// Days before each month, without the leap day.
constexpr int daysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
} // namespace

Phase phaseOfFraction(double fraction) {
    if (fraction == 0.25) {
        return Phase::firstQuarter;
    }
    if (fraction == 0.5) {
        return Phase::fullMoon;
    }
    if (fraction == 0.75) {
        return Phase::lastQuarter;
    }
    return Phase::newMoon;
}

float lunationNumber(int month, std::int32_t year) {
    // `month` must be 1 to 12, as it indexes daysBefore. The day is divided by 365 in leap years
    // too, so the result is only good enough to pick a starting quarter. January 1900 gives
    // 1900.0027 * 12.3685 - 23500.15, about 0.03.
    const float yearWithDays =
        static_cast<float>(year) + static_cast<float>(daysBefore[month - 1] + 1) / 365.0f;
    return yearWithDays * 12.3685f - 23500.15f;
}

PhaseEntry phaseOfLunation(double k) {
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double m =
        astro::reducedRadians(359.2242 + 29.10535608 * k - 0.0000333 * t2 - 0.00000347 * t3);
    const double mp =
        astro::reducedRadians(306.0253 + 385.81691806 * k + 0.0107306 * t2 + 0.00001236 * t3);
    const double f =
        astro::reducedRadians(21.2964 + 390.67050646 * k - 0.0016528 * t2 - 0.00000239 * t3);

    double jd = 2415020.75933 + 29.53058868 * k + 0.0001178 * t2 - 0.000000155 * t3 +
                0.00033 * std::sin(astro::degToRad(166.56 + 132.87 * t - 0.009173 * t2));

    // floor goes down for negative k as well, so k = -0.25 gives -0.25 - (-1) = 0.75, a last
    // quarter.
    const double fraction = k - std::floor(k);
    // New and full moon share one series; the quarters have their own, plus a correction whose
    // sign is opposite for first and last quarter.
    if (fraction == 0 || fraction == 0.5) {
        jd += (0.1734 - 0.000393 * t) * std::sin(m) + 0.0021 * std::sin(2 * m) -
              0.4068 * std::sin(mp) + 0.0161 * std::sin(2 * mp) - 0.0004 * std::sin(3 * mp) +
              0.0104 * std::sin(2 * f) - 0.0051 * std::sin(m + mp) - 0.0074 * std::sin(m - mp) +
              0.0004 * std::sin(2 * f + m) - 0.0004 * std::sin(2 * f - m) -
              0.0006 * std::sin(2 * f + mp) + 0.0010 * std::sin(2 * f - mp) +
              0.0005 * std::sin(m + 2 * mp);
    } else {
        jd += (0.1721 - 0.0004 * t) * std::sin(m) + 0.0021 * std::sin(2 * m) -
              0.6280 * std::sin(mp) + 0.0089 * std::sin(2 * mp) - 0.0004 * std::sin(3 * mp) +
              0.0079 * std::sin(2 * f) - 0.0119 * std::sin(m + mp) - 0.0047 * std::sin(m - mp) +
              0.0003 * std::sin(2 * f + m) - 0.0004 * std::sin(2 * f - m) -
              0.0006 * std::sin(2 * f + mp) + 0.0021 * std::sin(2 * f - mp) +
              0.0003 * std::sin(m + 2 * mp) + 0.0004 * std::sin(m - 2 * mp) -
              0.0003 * std::sin(2 * m + mp);
        if (fraction == 0.25) {
            jd += 0.0028 - 0.0004 * std::cos(m) + 0.0003 * std::cos(mp);
        } else {
            jd += -0.0028 + 0.0004 * std::cos(m) - 0.0003 * std::cos(mp);
        }
    }
    return PhaseEntry{jd, fraction};
}

PhaseList computeMonthPhases(int month, std::int32_t year) {
    const float k = lunationNumber(month, year);
    const float whole = std::floor(k);
    const float f = k - whole;
    // The quarter value just below k (k itself when k is a quarter value is
    // not below it, so a whole k starts one quarter lower).
    float d = 0;
    // d becomes the quarter value at or above f, and start lies 0.25 below it. For f = 0.6, d is
    // 0.75 and start is whole + 0.5.
    if (f > 0.75f) {
        d = 1;
    } else if (f > 0.5f) {
        d = 0.75f;
    } else if (f > 0.25f) {
        d = 0.5f;
    } else if (f > 0) {
        d = 0.25f;
    }
    const double start = static_cast<double>(whole) + d - 0.25;

    PhaseList list;
    for (int i = 0; i < PhaseList::size; ++i) {
        // Steps of 0.25 stay exact, which the fraction tests of phaseOfLunation need. The entry
        // before start is a margin, since the periodic terms can move a phase across the month's
        // start.
        list.entries[i] = phaseOfLunation(start + 0.25 * (i - 1));
    }
    return list;
}

std::vector<PhaseEntry> phasesOfMonth(const PhaseList& list, int month) {
    std::vector<PhaseEntry> shown;
    for (const PhaseEntry& entry : list.entries) {
        // Comparing the month without the year is enough, because eight quarters span only about
        // 52 days. The rounding matches the printed date, so a phase at 23h 59.7m on 31 January
        // belongs to February.
        if (nearestMinuteInstant(entry.julianDay).month == month) {
            shown.push_back(entry);
        }
    }
    return shown;
}

} // namespace vesk::crescent
