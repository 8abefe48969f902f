// The drawing surface: a Cairo image surface (8-bit premultiplied ARGB), turned into
// 8-bit straight RGBA only when a picture is written.
#pragma once

#include "content/tool/cairo_handles.h"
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
    // Starts fully transparent. A size Cairo cannot hold leaves an empty canvas and a
    // message on stderr.
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The pixel as drawn; transparent outside the canvas.
    Premul at(int x, int y) const;

    // For drawing with Cairo; the canvas keeps ownership.
    cairo_surface_t* surface() const { return surface_.get(); }

    // Straight 8-bit pixels. Fully transparent pixels take the colour of their
    // visible neighbours, so that filtered scaling of the picture does not pull
    // black into its anti-aliased edges.
    Image8 toImage() const;

private:
    // Cairo's pixel (x, y) as 0xAARRGGBB, premultiplied; the surface must be flushed.
    std::uint32_t argb(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    CairoSurface surface_;
};

} // namespace art
