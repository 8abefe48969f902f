#pragma once
// Pixels as every pixel test sees them, with no renderer behind them: one colour of
// RGBA bytes, one picture of such colours, one box of pixels and one tolerance for
// colours that went through a filter, a blend or a lossy file. The screen read back
// from the renderer (tests/support/render_fixture.h) and the pictures the tests make
// in memory are the same type, so every helper here works on both.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Bytes R, G, B, A in this order in memory, as SDL_PIXELFORMAT_RGBA32 reads them back.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
    int brightness() const { return r + g + b; }
};
static_assert(sizeof(Rgba) == 4, "read back as packed pixels");

std::ostream& operator<<(std::ostream& out, const Rgba& c);

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

// Tolerances used by many tests: a blend's or a filter's rounding, and what a JPEG
// or a linear filter at a cell's edge does to a flat colour.
inline constexpr int kRoundingTolerance = 2;
inline constexpr int kLossyTolerance = 12;

// The largest difference between the colour channels. Alpha is left out: what is
// compared is the opaque screen, or a picture's colour whatever its coverage.
int channelDifference(const Rgba& a, const Rgba& b);

// For EXPECT_TRUE: each colour channel of got within tolerance of want; the failure
// names both colours.
testing::AssertionResult nearColour(const Rgba& got, const Rgba& want, int tolerance);

// Pixels x left .. right - 1 and y top .. bottom - 1; empty when nothing lies inside.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return empty() ? 0 : right - left; }
    int height() const { return empty() ? 0 : bottom - top; }
    // Grows to hold the pixel (x, y).
    void add(int x, int y);
    bool operator==(const Box& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Box& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Box& b);

// Rows top to bottom.
struct Picture {
    Picture() = default;
    Picture(int w, int h, Rgba fill = kBlack);

    Rgba at(int x, int y) const { return pixels[index(x, y)]; }
    void set(int x, int y, Rgba c) { pixels[index(x, y)] = c; }
    // Pixels x1 .. x2 - 1 and y1 .. y2 - 1.
    void fill(int x1, int y1, int x2, int y2, Rgba c);

    // The smallest box around the pixels that pass.
    Box boxWhere(const std::function<bool(const Rgba&)>& passes) const;
    // The smallest box around the pixels that differ from the background by more
    // than the tolerance.
    Box paintedBox(Rgba background = kBlack, int tolerance = kPaintedTolerance) const;

    // The pixels with `channels` kept as picture files hold them: 1 grey (the red
    // byte), 2 grey and alpha, 3 RGB, 4 RGBA.
    Bytes bytes(int channels = 4) const;
    // One 32-bit value per pixel holding bytes R, G, B, A in memory, as
    // makePictureFromArray takes them.
    std::vector<uint32_t> words() const;

    // A background pixel differing by less than this is noise of the blend.
    static constexpr int kPaintedTolerance = 8;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
};
