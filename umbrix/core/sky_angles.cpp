#include "umbrix/core/sky_angles.hpp"

#include <cmath>

namespace vesk::umbrix {

double fullCircleAngle(double y, double x) {
    if (x == 0.0) {
        if (y > 0.0) {
            return skyPi / 2.0;
        }
        if (y < 0.0) {
            return 3.0 * skyPi / 2.0;
        }
        return 0.0;
    }
    double angle = std::atan(y / x);
    if (x < 0.0) {
        angle += skyPi;
    } else if (y < 0.0) {
        angle += 2.0 * skyPi;
    }
    return angle;
}

double radiansToDegrees(double a) {
    return a * 180.0 / skyPi;
}

double reduceDegrees(double a) {
    return a - 360.0 * std::floor(a / 360.0);
}

double reduceHours(double h) {
    return h - 24.0 * std::floor(h / 24.0);
}

HoursMinutesSeconds radiansToHms(double a) {
    const double d = radiansToDegrees(a);
    HoursMinutesSeconds hms;
    hms.hours = std::trunc(d / 15.0);
    const double minutes = (d / 15.0 - hms.hours) * 60.0;
    hms.minutes = std::trunc(minutes);
    hms.seconds = (minutes - hms.minutes) * 60.0;
    return hms;
}

double timeZoneOf(double longitude) {
    const double hours = std::fabs(longitude) / 15.0;
    double zone = std::trunc(hours);
    if (hours - zone >= 0.5) {
        zone += 1.0;
    }
    if (longitude < 0.0 && zone != 0.0) {
        return -zone;
    }
    return zone;
}

} // namespace vesk::umbrix
