/*
 * Blurs an alpha surface by copying it into floats, running a box across and then down in each
 * pass, and rounding back to bytes at the end. blurReach repeats the width limit and the reach
 * formula of the box, so the two have to change together for its answer to stay true.
 */
#include "content/tool/blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

namespace {

constexpr int boxPasses = 2;
constexpr float byteScale = 255.0f;
constexpr float widestBox = 64; // far softer than any art asks for

float usableWidth(float width)
{
    // A width of 1 or less, or NaN, becomes 1: a single tap of weight 1 that changes nothing.
    return width > 1 ? std::min(width, widestBox) : 1.0f;
}

// One box's taps, from -reach to +reach; the outer two take the fraction of the
// width that does not make a whole pixel.
std::vector<float> boxWeights(float width)
{
    const int reach = static_cast<int>(std::ceil((width - 1) / 2));
    std::vector<float> weights;
    // Width 4 has reach 2 and weights 0.125, 0.25, 0.25, 0.25, 0.125. They add up to 1, so the
    // blur keeps the overall strength.
    for (int i = -reach; i <= reach; ++i)
        weights.push_back(std::clamp((width + 1) / 2 - static_cast<float>(std::abs(i)), 0.0f, 1.0f) / width);
    return weights;
}

// Blurs `count` values `step` apart, starting at `first`; beyond the ends is clear.
void blurLine(std::vector<float>& values, std::size_t first, std::size_t step, int count,
              const std::vector<float>& weights, std::vector<float>& line)
{
    const int reach = static_cast<int>(weights.size() / 2);
    // The sums need the unblurred values, which are overwritten in place below, so the line is
    // copied first.
    line.assign(count, 0.0f);
    for (int i = 0; i < count; ++i)
        line[i] = values[first + i * step];
    for (int i = 0; i < count; ++i) {
        float sum = 0;
        // Taps beyond the ends are left out without reweighting, so alpha fades towards the
        // border.
        for (int k = -reach; k <= reach; ++k)
            if (i + k >= 0 && i + k < count)
                sum += line[i + k] * weights[k + reach];
        values[first + i * step] = sum;
    }
}

} // namespace

int blurReach(float width)
{
    // Width 4 gives 2 × 2 = 4 pixels.
    return boxPasses * static_cast<int>(std::ceil((usableWidth(width) - 1) / 2));
}

void blurAlpha(cairo_surface_t* alpha, float width)
{
    if (cairo_surface_status(alpha) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_format(alpha) != CAIRO_FORMAT_A8)
        return;
    // Cairo requires a flush before its pixels are touched directly, and the matching dirty mark
    // afterwards.
    cairo_surface_flush(alpha);
    const int w = cairo_image_surface_get_width(alpha), h = cairo_image_surface_get_height(alpha);
    const int stride = cairo_image_surface_get_stride(alpha);
    unsigned char* data = cairo_image_surface_get_data(alpha);
    if (!data || w == 0 || h == 0)
        return;
    // Packed by width, while the surface's rows are stride bytes apart. Floats avoid rounding
    // between passes.
    std::vector<float> values(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            values[static_cast<std::size_t>(y) * w + x] = data[static_cast<std::size_t>(y) * stride + x] / byteScale;
    const std::vector<float> weights = boxWeights(usableWidth(width));
    std::vector<float> line;
    for (int pass = 0; pass < boxPasses; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(values, static_cast<std::size_t>(y) * w, 1, w, weights, line);
        // A column starts at x and its values lie w apart.
        for (int x = 0; x < w; ++x)
            blurLine(values, x, w, h, weights, line);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[static_cast<std::size_t>(y) * stride + x] = static_cast<unsigned char>(
                std::lround(std::clamp(values[static_cast<std::size_t>(y) * w + x], 0.0f, 1.0f) * byteScale));
    cairo_surface_mark_dirty(alpha);
}

} // namespace art
