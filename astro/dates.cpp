// The date structures and year numberings; see dates.hpp.
#include "astro/dates.hpp"

namespace vesk::astro {

std::string eraText(std::int32_t year) {
    return year < 0 ? "BC" : "  ";
}

} // namespace vesk::astro
