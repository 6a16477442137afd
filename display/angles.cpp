#include "display/angles.h"

#include "display/numeric.h"

#include <cmath>

AngleParts SplitAngle(double degrees) {
    // Adding 0 turns -0 into +0, so no part of a zero angle is written "-0".
    const double turnsWithFraction = (degrees + 0.0) / kDegreesPerTurn;
    AngleParts parts;
    parts.turns = std::trunc(turnsWithFraction);
    double within = (turnsWithFraction - parts.turns) * kDegreesPerTurn;
    if (within < 0) {
        parts.turns -= 1;
        within += kDegreesPerTurn;
    }
    parts.degrees = std::trunc(within);
    const double fraction = within - parts.degrees;
    parts.minutes = std::trunc(fraction * 60);
    parts.seconds = (fraction - parts.minutes / 60) * 3600;
    return parts;
}

AngleParts SplitAngleShown(double degrees, int decimals) {
    AngleParts parts = SplitAngle(degrees);
    const double unit = std::pow(10.0, ClampDecimals(decimals));
    if (std::round(parts.seconds * unit) / unit < 60) {
        return parts;
    }
    parts.seconds = 0;
    parts.minutes += 1;
    if (parts.minutes == 60) {
        parts.minutes = 0;
        parts.degrees += 1;
    }
    if (parts.degrees == kDegreesPerTurn) {
        parts.degrees = 0;
        parts.turns += 1;
    }
    return parts;
}
