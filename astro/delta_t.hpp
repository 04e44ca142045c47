// The difference between dynamical time (T.D.T.) and universal time for a year.
#pragma once

namespace vesk::astro {

/// T.D.T. - U.T. in days for `year` (astronomical numbering, single precision).
/// From 1623 to 2008 a degree-14 polynomial in centuries from 1800; outside
/// that span a cubic in centuries from 1900. The formulas give minutes; the
/// result is divided by 1440. The method of fitting ΔT by polynomials in
/// centuries is that of Meeus, Astronomical Algorithms, 2nd ed., ch. 10; the
/// coefficients are the eclipse routines' own.
double deltaTForYear(float year);

} // namespace vesk::astro
