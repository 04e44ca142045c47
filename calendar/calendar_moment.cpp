/*
 * Gives the two-character era text from the sign of the typed year alone.
 */
#include "calendar/calendar_moment.hpp"

namespace vesk::calendar {

std::string eraText(std::int32_t year) {
    return year < 0 ? "BC" : "  ";
}

} // namespace vesk::calendar
