#pragma once
// Angles as the display shows them: conversions between the two angle modes, and the split of
// an angle in degrees into whole turns, degrees, minutes and seconds.

constexpr int kRadianMode = 1; // the options' angle mode; anything else is degrees
constexpr double kDegreesPerTurn = 360.0;
constexpr double kRadiansPerTurn = 6.283185307179586;

inline double DegreesFromRadians(double radians) {
    return radians / kRadiansPerTurn * kDegreesPerTurn;
}
inline double RadiansFromDegrees(double degrees) {
    return degrees / kDegreesPerTurn * kRadiansPerTurn;
}

inline double AngleInDegrees(double angle, int angleMode) {
    return angleMode == kRadianMode ? DegreesFromRadians(angle) : angle;
}
inline double AngleInRadians(double angle, int angleMode) {
    return angleMode == kRadianMode ? angle : RadiansFromDegrees(angle);
}

struct AngleParts {
    double turns = 0;   // whole, rounded toward minus infinity
    double degrees = 0; // whole, 0 .. 360
    double minutes = 0; // whole
    double seconds = 0;
};

// -90 gives -1 turn and 270 degrees.
AngleParts SplitAngle(double degrees);

// The split as shown with the seconds to `decimals` places: seconds that would show as 60 carry
// into the minutes, and so on up to the turns, so 59Min 59.999Sec with two places is 1 degree.
AngleParts SplitAngleShown(double degrees, int decimals);
