// Points and boxes in picture pixels: x grows right, y grows down, and pixel (x, y)
// covers the square from (x, y) to (x + 1, y + 1).
#pragma once

#include <algorithm>
#include <cmath>

namespace art {

struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s)
{
    return {a.x * s, a.y * s};
}
inline float dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 a)
{
    return std::sqrt(dot(a, a));
}

// An axis-aligned box; empty when x2 <= x1 or y2 <= y1.
struct Box {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    float width() const { return x2 - x1; }
    float height() const { return y2 - y1; }
    Vec2 centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
    Box grown(float by) const { return {x1 - by, y1 - by, x2 + by, y2 + by}; }
    Box moved(Vec2 by) const { return {x1 + by.x, y1 + by.y, x2 + by.x, y2 + by.y}; }
};

inline Box unite(Box a, Box b)
{
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

} // namespace art
