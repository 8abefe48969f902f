/*
 * Compares, paints, measures and converts pixels held in memory. Box::add grows a box by one
 * pixel, boxWhere feeds it the passing pixels of a row-by-row scan, and paintedBox is that scan
 * with a colour test. bytes and words walk the same pixel order, so their output also runs top row
 * first.
 */
#include "tests/support/pixels.h"

#include <algorithm>
#include <cstdlib>

std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    // The casts matter: a uint8_t goes to a stream as a character, not as a number.
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

int channelDifference(const Rgba& a, const Rgba& b)
{
    // The bytes are promoted to int before subtracting, so 10 - 250 is -240 and counts as 240
    // instead of wrapping.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

testing::AssertionResult nearColour(const Rgba& got, const Rgba& want, int tolerance)
{
    if (channelDifference(got, want) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour " << got << " is not within " << tolerance << " of " << want;
}

void Box::add(int x, int y)
{
    // An empty box has no edges worth keeping; min against its default zeros would stretch it to
    // the origin. A first add(5, 7) gives 5, 7, 6, 8.
    if (empty()) {
        *this = Box{x, y, x + 1, y + 1};
        return;
    }
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + 1);
    bottom = std::max(bottom, y + 1);
}

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    if (b.empty())
        return out << "no pixels";
    return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

Picture::Picture(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill)
{
}

void Picture::fill(int x1, int y1, int x2, int y2, Rgba c)
{
    // set checks no range, so the rectangle must lie inside the picture. A reversed or empty one
    // paints nothing.
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            set(x, y, c);
}

Box Picture::boxWhere(const std::function<bool(const Rgba&)>& passes) const
{
    Box box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (passes(at(x, y)))
                box.add(x, y);
    return box;
}

Box Picture::paintedBox(Rgba background, int tolerance) const
{
    return boxWhere([&](const Rgba& c) { return channelDifference(c, background) > tolerance; });
}

Bytes Picture::bytes(int channels) const
{
    Bytes out;
    out.reserve(pixels.size() * static_cast<size_t>(channels));
    for (const Rgba& c : pixels) {
        switch (channels) {
        case 1:
            out.push_back(c.r);
            break;
        case 2:
            out.insert(out.end(), {c.r, c.a});
            break;
        case 3:
            out.insert(out.end(), {c.r, c.g, c.b});
            break;
        default:
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
            break;
        }
    }
    return out;
}

std::vector<uint32_t> Picture::words() const
{
    std::vector<uint32_t> out;
    out.reserve(pixels.size());
    // Alpha becomes unsigned before its shift because 255 << 24 does not fit an int. Opaque red
    // gives 0xFF0000FF, whose lowest byte is red.
    for (const Rgba& c : pixels)
        out.push_back(c.r | c.g << 8 | c.b << 16 | static_cast<uint32_t>(c.a) << 24);
    return out;
}
