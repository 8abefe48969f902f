/*
 * Converts colours between HSV and RGB and reads them from hex text, handing results back through
 * reference parameters. hsvToRgb splits the hue wheel into six sectors and orders its computed
 * levels by sector; rgbToHsv works back from the brightest channel. Both treat near-greys apart,
 * before any step that needs a hue.
 */
#include "framework/core/colour_conversion.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kTolerance = 0.001;

bool near(double a, double b)
{
    return std::fabs(a - b) < kTolerance;
}

void pick(double& r, double& g, double& b, double nr, double ng, double nb)
{
    r = nr;
    g = ng;
    b = nb;
}

// Share of the hue wheel that channel c stands from the brightest one.
double hueShare(double c, double max, double delta)
{
    // delta must not be 0, which rgbToHsv ensures by returning early. The brightest channel gives
    // 1/2, the darkest 1/6 + 1/2 = 2/3.
    return ((max - c) / 6.0 + delta / 2.0) / delta;
}

float channel(const char* text, std::size_t length, std::size_t first)
{
    // Each digit is checked on its own, so a lone "f" reads as "f0", 240 / 255.
    const int high = first < length ? hexDigitValue(text[first]) : 0;
    const int low = first + 1 < length ? hexDigitValue(text[first + 1]) : 0;
    return (16 * high + low) / 255.0f;
}

// The hue is an angle on the wheel, 1 the same as 0: any hue comes back into [0, 1),
// and one without a place on the wheel (not a number, infinite) counts as 0.
double wrappedHue(double h)
{
    if (!std::isfinite(h))
        return 0.0;
    const double wrapped = h - std::floor(h);
    return wrapped < 1.0 ? wrapped : 0.0;
}

} // namespace

void hsvToRgb(double h, double s, double v, double& r, double& g, double& b)
{
    // Without saturation the hue has no effect, so every channel is simply v.
    if (std::fabs(s) < kTolerance) {
        pick(r, g, b, v, v, v);
        return;
    }
    double hh = wrappedHue(h) * 6.0;
    // A hue just under 1, such as 0.99999, lands within the tolerance of 6 and starts over in the
    // red sector.
    if (near(hh, 6.0))
        hh = 0.0;
    const int i = static_cast<int>(hh);
    // f is the position inside sector i. Hue 0.25 with s and v at 1 gives hh 1.5, i 1, f 0.5, p 0
    // and q 0.5, so the colour is (0.5, 1, 0).
    const double f = hh - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    if (near(i, 0))
        pick(r, g, b, v, t, p);
    else if (near(i, 1))
        pick(r, g, b, q, v, p);
    else if (near(i, 2))
        pick(r, g, b, p, v, t);
    else if (near(i, 3))
        pick(r, g, b, p, q, v);
    else if (near(i, 4))
        pick(r, g, b, t, p, v);
    else
        pick(r, g, b, v, p, q);
}

void rgbToHsv(double r, double g, double b, double& h, double& s, double& v)
{
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    const double delta = max - min;
    v = max;
    // Keeps near-greys away from the divisions by delta and max below.
    if (std::fabs(delta) < kTolerance) {
        h = 0.0;
        s = 0.0;
        return;
    }
    s = delta / max;
    const double dr = hueShare(r, max, delta);
    const double dg = hueShare(g, max, delta);
    const double db = hueShare(b, max, delta);
    h = 0.0;
    // On a tie the earlier channel wins, red before green before blue.
    if (near(r, max))
        h = db - dg;
    else if (near(g, max))
        h = 0.3333333333333333 + dr - db;
    else if (near(b, max))
        h = 0.6666666666666666 + dg - dr;
    // Magenta (1, 0, 1) takes the red branch: 1/2 - 2/3 is -1/6, which becomes 5/6 here.
    if (h < 0.0)
        h += 1.0;
    if (h > 1.0)
        h -= 1.0;
}

void parseHexColour(const char* text, float& r, float& g, float& b)
{
    // Looks at six characters at most, so whatever follows them is ignored.
    const std::size_t length = text ? strnlen(text, 6) : 0;
    r = channel(text, length, 0);
    g = channel(text, length, 2);
    b = channel(text, length, 4);
}

void parseHexColour(const std::string& text, float& r, float& g, float& b)
{
    parseHexColour(text.c_str(), r, g, b);
}

int hexDigitValue(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // '0' ends up here as well, so callers cannot tell it from a character that is no hex digit.
    return 0;
}
