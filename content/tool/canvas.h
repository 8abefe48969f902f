// The drawing surface: premultiplied float pixels, turned into 8-bit straight RGBA
// only when a picture is written.
#pragma once

#include "content/tool/colour.h"

#include <cstdint>
#include <vector>

namespace art {

// 8-bit straight RGBA, rows top to bottom, 4 bytes per pixel.
struct Image8 {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Premul at(int x, int y) const { return pixels_[index(x, y)]; }
    // Source-over of a premultiplied colour; pixels outside the canvas are ignored.
    void blend(int x, int y, Premul src);

    // Straight 8-bit pixels. Fully transparent pixels take the colour of their
    // visible neighbours, so that filtered scaling of the picture does not pull
    // black into its anti-aliased edges.
    Image8 toImage() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Premul> pixels_;
};

} // namespace art
