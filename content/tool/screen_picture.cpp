/*
 * Turns a screen's paint function into plain pixels and describes how they are cut up.
 * renderScreen gives the canvas, screenImage reads it back as RGBA, and cropped takes one chunk
 * out of that. The order of chunksOf is also the numbering: chunkListXml names chunk i by its
 * place in that list, so image files must be cut with the same default size and numbered in the
 * same order.
 */
#include "content/tool/screen_picture.h"

#include "content/tool/xml_out.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace art {

std::vector<Chunk> chunksOf(int width, int height, int size)
{
    std::vector<Chunk> chunks;
    // A size of zero or less would never move the loops forward.
    if (size <= 0)
        return chunks;
    // A 1280 by 720 picture at 512 gives columns of 512, 512 and 256 and rows of 512 and 208, six
    // chunks in all.
    for (int y = 0; y < height; y += size)
        for (int x = 0; x < width; x += size)
            chunks.push_back({x, y, std::min(x + size, width), std::min(y + size, height)});
    return chunks;
}

std::string chunkListFile(const ScreenPicture& picture)
{
    return picture.name + ".png.xml";
}

std::string chunkName(const ScreenPicture& picture, std::size_t index)
{
    return picture.name + "_" + std::to_string(index);
}

Canvas renderScreen(const ScreenPicture& picture, ArtSet set)
{
    Canvas canvas(picture.width, picture.height);
    // Calling an empty std::function throws, so a picture without one keeps its fresh canvas.
    if (picture.paint)
        picture.paint(canvas, set);
    return canvas;
}

Image8 screenImage(const Canvas& canvas)
{
    Image8 out;
    cairo_surface_t* surface = canvas.surface();
    // Cairo may still hold pending drawing; the flush must come before the pixels are read.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data)
        return out;
    // Rows can be padded, so each is found by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    out.width = canvas.width();
    out.height = canvas.height();
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    std::uint8_t* to = out.rgba.data();
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < out.width; ++x, to += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t v = (p >> (16 - 8 * c)) & 0xffu;
                // Cairo stores colour already multiplied by alpha; this divides it out, rounding
                // to nearest. With v = 64 and a = 128, (16320 + 64) / 128 gives 128. Clear pixels
                // become black, which also avoids dividing by zero.
                to[c] = static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            }
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

Image8 cropped(const Image8& image, const Chunk& chunk)
{
    Image8 out;
    // The far edge is clamped to no less than the near one, so a size never turns negative. In an
    // image 600 wide, a chunk from 512 to 1024 keeps 88 columns.
    const int x1 = std::clamp(chunk.x1, 0, image.width), x2 = std::clamp(chunk.x2, x1, image.width);
    const int y1 = std::clamp(chunk.y1, 0, image.height), y2 = std::clamp(chunk.y2, y1, image.height);
    out.width = x2 - x1;
    out.height = y2 - y1;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = y1; y < y2; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y - y1) * out.width * 4], image.pixel(x1, y),
                    static_cast<std::size_t>(out.width) * 4);
    return out;
}

std::string chunkListXml(const ScreenPicture& picture)
{
    std::ostringstream out;
    out << xmlPreamble();
    out << "<picture width=\"" << picture.width << "\" height=\"" << picture.height << "\">\n";
    const std::vector<Chunk> chunks = chunksOf(picture.width, picture.height);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& c = chunks[i];
        out << "  <file name=\"" << xmlEscaped(chunkName(picture, i)) << "\">\n";
        out << "    <chunk srcX1=\"0\" srcY1=\"0\" srcX2=\"" << c.x2 - c.x1 << "\" srcY2=\"" << c.y2 - c.y1
            << "\" dstX=\"" << c.x1 << "\" dstY=\"" << c.y1 << "\"/>\n";
        out << "  </file>\n";
    }
    out << "</picture>\n";
    return out.str();
}

} // namespace art
