// The difference between dynamical time (T.D.T.) and universal time for a year.
#pragma once

namespace vesk::umbrix {

/// T.D.T. - U.T. in days for `year` (astronomical numbering, single precision).
/// From 1623 to 2008 a degree-14 polynomial in centuries from 1800; outside
/// that span a cubic in centuries from 1900. The formulas give minutes; the
/// result is divided by 1440.
double deltaTForYear(float year);

} // namespace vesk::umbrix
