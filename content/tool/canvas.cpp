#include "content/tool/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }

// Passes of colour spreading into transparent pixels; bilinear filtering at any
// zoom-out the game uses reads no further than this from a visible pixel.
constexpr int bleedPasses = 4;

// One pass: every still colourless transparent pixel takes the mean colour of its
// coloured 8-neighbours. `known` marks the pixels whose colour is settled.
void bleedOnce(Image8& image, std::vector<bool>& known)
{
    std::vector<bool> next = known;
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
            for (int c = 0; c < 3; ++c)
                image.rgba[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            next[i] = true;
        }
    }
    known.swap(next);
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_)
{
}

void Canvas::blend(int x, int y, Premul src)
{
    if (!contains(x, y) || src.a <= 0)
        return;
    Premul& dst = pixels_[index(x, y)];
    dst = over(src, dst);
}

Image8 Canvas::toImage() const
{
    Image8 image{width_, height_, std::vector<std::uint8_t>(pixels_.size() * 4)};
    std::vector<bool> known(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba c = unpremultiply(pixels_[i]);
        const std::uint8_t alpha = toByte(c.a);
        if (alpha == 0)
            continue;
        image.rgba[i * 4 + 0] = toByte(c.r);
        image.rgba[i * 4 + 1] = toByte(c.g);
        image.rgba[i * 4 + 2] = toByte(c.b);
        image.rgba[i * 4 + 3] = alpha;
        known[i] = true;
    }
    for (int pass = 0; pass < bleedPasses; ++pass)
        bleedOnce(image, known);
    return image;
}

} // namespace art
