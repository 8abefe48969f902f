#include "framework/core/number_parse.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

bool parseInt(const std::string& text, int& out)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool parseDouble(const std::string& text, double& out)
{
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // Overflow comes back as infinity. Underflow (also ERANGE) gives a value at or
    // near zero, which is harmless and so accepted.
    if (end == start || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool parseFloat(const std::string& text, float& out)
{
    double value = 0.0;
    // Converting a double beyond the float range is undefined, so it is refused here.
    if (!parseDouble(text, value) || std::fabs(value) > FLT_MAX)
        return false;
    out = static_cast<float>(value);
    return true;
}
