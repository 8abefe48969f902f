#pragma once
// Colour conversions between HSV, RGB and hexadecimal text; channels run from 0 to 1.
#include <string>

// h in [0, 1] (1 wraps to the red sector); writes r, g, b. Any other hue wraps around
// the wheel (1.25 as 0.25, -0.25 as 0.75); not a number and infinities count as 0.
void hsvToRgb(double h, double s, double v, double& r, double& g, double& b);
// Writes h in [0, 1], s and v; a grey gives h 0 and s 0.
void rgbToHsv(double r, double g, double b, double& h, double& s, double& v);

// Six hex digits "rrggbb" of either case, each pair / 255. A shorter text is never read
// past its end: its missing digits count 0, and a null text gives black.
void parseHexColour(const char* text, float& r, float& g, float& b);
void parseHexColour(const std::string& text, float& r, float& g, float& b);
// '1'..'9' -> 1..9, 'a'..'f' and 'A'..'F' -> 10..15; everything else -> 0.
int hexDigitValue(char c);
