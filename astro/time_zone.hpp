// The whole-hour time zone of a site longitude: the suite's one rule (the
// nearest multiple of 15 degrees, halves away from Greenwich, no
// daylight-saving time) in its two forms, which part only in the sign of a
// zero zone just west of Greenwich.
#pragma once

namespace vesk::astro {

/// The time zone in whole hours (east positive) of a longitude in degrees,
/// east positive: |longitude| / 15 with its fraction dropped, plus 1 when
/// that fraction is 0.5 or more, with the longitude's sign (7.5 E gives +1,
/// 7.4 W gives 0, 22.5 W gives -2). A zero zone is +0 on both sides of
/// Greenwich. The eclipse circumstances and the map use this form.
double timeZoneHours(double longitude);

/// timeZoneHours as the sign of the longitude times the whole zones: the
/// same value everywhere, but a zone of 0 west of Greenwich (longitudes
/// between 7.5 W and 0, both left out) is -0, as the coordinate tool's rule
/// writes it.
double timeZoneHoursSignedZero(double longitude);

} // namespace vesk::astro
