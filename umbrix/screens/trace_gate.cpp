// Whether the path of the selected eclipse can be traced; see trace.hpp.
#include "umbrix/screens/trace.hpp"

namespace vesk::umbrix {

bool traceAvailable(const UmbrixState& state) {
    const EclipseSearchState& s = state.search;
    if (s.selectedEclipse < 1 || s.selectedEclipse > s.eclipseCount) {
        return false;
    }
    const EclipseRecord& r = s.eclipseTable[s.selectedEclipse - 1];
    return r.magnitude == 1 && s.lastPhaseClass == PhaseClass::solar && r.year >= 1000 &&
           r.year <= 3000;
}

} // namespace vesk::umbrix
