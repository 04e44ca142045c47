// The palette changes of the picture menu screens (the palettes themselves
// are data in picture_palette.hpp).
#include "common/picture_menu.hpp"

#include "platform/machine.hpp"

namespace vesk::common {

using platform::Machine;

void setGreyPalette(Machine& machine) {
    for (std::size_t i = 0; i < kGreyColours.size(); ++i) {
        machine.setPalette(kGreyColours[i], kGreyLevels[i], kGreyLevels[i], kGreyLevels[i]);
    }
}

void darkenColourEight(Machine& machine) {
    machine.setPalette(8, kDarkEightLevel, kDarkEightLevel, kDarkEightLevel);
}

} // namespace vesk::common
