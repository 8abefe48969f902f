/*
 * Draws on a Cairo ARGB32 surface and reads it back, either one pixel at a time or as a whole
 * straight-alpha image. Both reads flush the surface first and then fetch packed pixels through
 * the same private accessor. The whole-image conversion divides alpha out of visible pixels, then
 * spreads their colour outwards into transparent ones over a few passes.
 */
#include "content/tool/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace art {

namespace {

constexpr float byteScale = 255.0f;

// Passes of colour spreading into transparent pixels; bilinear filtering at any
// zoom-out the game uses reads no further than this from a visible pixel.
constexpr int bleedPasses = 4;

std::uint8_t channel(std::uint32_t argb, int shift)
{
    return static_cast<std::uint8_t>((argb >> shift) & 0xff);
}

// A premultiplied channel back to straight colour, rounded to nearest.
std::uint8_t straight(std::uint8_t premultiplied, std::uint8_t alpha)
{
    // Alpha must not be zero; toImage skips such pixels. Adding half the divisor rounds to
    // nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A channel above its alpha would
    // exceed 255, hence the clamp.
    const int value = (premultiplied * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(std::min(value, 255));
}

// One pass: every still colourless transparent pixel takes the mean colour of its
// coloured 8-neighbours. `known` marks the pixels whose colour is settled.
void bleedOnce(Image8& image, std::vector<std::uint8_t>& known)
{
    // Newly coloured pixels are marked only in the copy, so they cannot feed their neighbours
    // within the same pass and colour moves exactly one pixel per pass, whatever the scan
    // direction.
    std::vector<std::uint8_t> next = known;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
            if (known[i])
                continue;
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height)
                        continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * image.width + nx;
                    if (!known[n])
                        continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += image.rgba[n * 4 + c];
                    ++count;
                }
            }
            if (count == 0)
                continue;
            // Only the three colour bytes are written; alpha stays 0, so the pixel remains
            // invisible.
            for (int c = 0; c < 3; ++c)
                image.rgba[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            next[i] = 1;
        }
    }
    known.swap(next);
}

} // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, width), std::max(0, height)))
{
    // Cairo reports failure through the surface's status, not a null pointer. Returning early
    // keeps both sizes at 0, so contains() rejects every point and toImage() yields no pixels.
    const cairo_status_t status = cairo_surface_status(surface_.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "glom_content: cannot make a %d x %d picture: %s\n", width, height,
                     cairo_status_to_string(status));
        return;
    }
    width_ = cairo_image_surface_get_width(surface_.get());
    height_ = cairo_image_surface_get_height(surface_.get());
}

std::uint32_t Canvas::argb(int x, int y) const
{
    const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                               static_cast<std::size_t>(y) * cairo_image_surface_get_stride(surface_.get());
    // Rows are stride bytes apart, which may be more than width * 4. Copying into a native 32-bit
    // value keeps the channel shifts right on either byte order.
    std::uint32_t value;
    std::memcpy(&value, row + static_cast<std::size_t>(x) * sizeof value, sizeof value);
    return value;
}

Premul Canvas::at(int x, int y) const
{
    if (!contains(x, y))
        return {};
    cairo_surface_flush(surface_.get());
    const std::uint32_t p = argb(x, y);
    return {channel(p, 16) / byteScale, channel(p, 8) / byteScale, channel(p, 0) / byteScale,
            channel(p, 24) / byteScale};
}

Image8 Canvas::toImage() const
{
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    Image8 image{width_, height_, std::vector<std::uint8_t>(count * 4)};
    std::vector<std::uint8_t> known(count);
    cairo_surface_flush(surface_.get());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = argb(x, y);
            const std::uint8_t alpha = channel(p, 24);
            // Skipped pixels stay zero and unknown, which is what marks them for bleeding.
            if (alpha == 0)
                continue;
            const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            image.rgba[i * 4 + 0] = straight(channel(p, 16), alpha);
            image.rgba[i * 4 + 1] = straight(channel(p, 8), alpha);
            image.rgba[i * 4 + 2] = straight(channel(p, 0), alpha);
            image.rgba[i * 4 + 3] = alpha;
            known[i] = 1;
        }
    }
    for (int pass = 0; pass < bleedPasses; ++pass)
        bleedOnce(image, known);
    return image;
}

} // namespace art
