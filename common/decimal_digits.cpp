/*
 * Splits scientific notation into bare digits and a power of ten: "1.500e+03" gives "15" and order
 * 3.
 */
#include "common/decimal_digits.hpp"

#include <cstdlib>

namespace vesk::common {

ScientificDigits scientificDigitsOf(const std::string& scientific) {
    ScientificDigits result;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.') {
            result.digits.push_back(scientific[i]);
        }
    }
    // The size test keeps the single "0" of a zero value.
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    // Reading starts after the 'e'; atoi accepts the sign and leading zeros.
    result.order = std::atoi(scientific.c_str() + e + 1);
    return result;
}

} // namespace vesk::common
