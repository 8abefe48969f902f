#pragma once
// Angle arithmetic in degrees. Angle 0 points along +x and 90 points up (toward -y on
// the screen), so angles count counter-clockwise as the player sees them.

// Every conversion uses this exact value rather than a freshly computed 180/pi, so
// saved angles and replays agree to the last bit.
constexpr double kDegreesPerRadian = 57.29577951307855;

double atan2Degrees(double y, double x); // [-180, 180]
double cosDegrees(double degrees);
double sinDeg(double degrees);

// a - b, corrected once each way: d > 180 loses 360, then d < -180 gains 360.
// Inputs far outside one turn stay outside (900, 0 gives 540).
double angleDifference(double a, double b);
// True when b lies strictly closer than limit to a (difference as in angleDifference).
bool anglesWithin(double a, double b, double limit);
// Changes a in place to (-180, 180] and returns it.
double normaliseAngle180(double& a);
// A random angle in [centre - spread, centre + spread], wrapped to [0, 360).
double randomAngle(double centre, double spread);
