// The texts of MAPPA; see map_text.hpp.
#include "outside/mappa/map_text.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::outside {

namespace {

const char* const monthNames[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};

// The value is rounded to whole minutes of arc before it is split, so a carry reaches the degrees:
// 36.9999 gives 2220 minutes and reads 37°00', not 36°60'. The sign shows only in the letter, and
// `width` pads the degrees with blanks so that the angles line up.
std::string angleText(double value, char positive, char negative, int width) {
    const long minutes = std::lround(std::fabs(value) * 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%*ld\u00b0%02ld'%c", width, minutes / 60, minutes % 60,
                  value < 0 ? negative : positive);
    return text;
}

} // namespace

std::string dateText(int year, int month, int day) {
    // Astronomical years count a year 0, which is 1 BC, hence 1 - year: -43 becomes 44 BC.
    const std::string yearText =
        year >= 1 ? std::to_string(year) : std::to_string(1 - year) + " BC";
    // A month outside 1 to 12 shows as "?" instead of reading past the table.
    const char* name = month >= 1 && month <= 12 ? monthNames[month - 1] : "?";
    return std::to_string(day) + " " + name + " " + yearText;
}

std::string requestText(const eclipse::PathRequest& request) {
    return dateText(request.year, request.month, request.day) + ", " + clockText(request.hourUt) +
           " U.T.";
}

std::string clockText(double hours) {
    // Rounding once, to whole seconds, keeps the three fields consistent: 1.99999 hours is 7200
    // seconds and reads 2h00m00s. The sign is taken off here and written in front, since the
    // divisions below need a positive count.
    const long seconds = std::lround(std::fabs(hours) * 3600.0);
    char text[40];
    std::snprintf(text, sizeof text, "%s%ldh%02ldm%02lds", hours < 0 ? "-" : "", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

std::string durationText(double seconds) {
    // Rounded before the split, so 119.6 seconds gives 2m 00s and never 1m 60s.
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ldm %02lds", whole / 60, whole % 60);
    return text;
}

std::string latitudeText(double latitude) {
    return angleText(latitude, 'N', 'S', 2);
}

std::string longitudeText(double longitude) {
    return angleText(longitude, 'E', 'W', 3);
}

std::string titleText(const std::string& kindText, const eclipse::PathRequest& request,
                      const eclipse::PathRow& greatest, const std::string& ephemeris) {
    // The hour of greatest eclipse stands beside the date of the request, which is not shifted
    // when that hour falls below 0 or above 24; clockText then shows the sign or the large hour.
    const std::string title = kindText + " solar eclipse  " +
                              dateText(request.year, request.month, request.day) + "  Greatest " +
                              clockText(greatest.hourUt) + " U.T.";
    const std::string duration =
        greatest.durationSeconds ? "  Duration " + durationText(*greatest.durationSeconds) : "";
    const std::string analytic = ephemeris == "jpl" ? "" : "  analytic ephemeris";
    // The duration is the part given up when the line is too long; the note on the ephemeris is
    // kept.
    if ((title + duration + analytic).size() <= 79) {
        return title + duration + analytic;
    }
    return title + analytic;
}

} // namespace vesk::outside
