#include "content/tool/image_files.h"

#include "content/common/tool_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

// Our own copy of the writer, private to this file: the tool never links the
// game's libraries, and static functions cannot clash with a copy elsewhere.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace art {

namespace {

void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
}

std::vector<std::uint8_t> channels(const Image8& image, int first, int count)
{
    std::vector<std::uint8_t> out;
    out.reserve(image.rgba.size() / 4 * count);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        for (int c = 0; c < count; ++c)
            out.push_back(image.rgba[i + first + c]);
    return out;
}

// A picture that failed to encode comes as no bytes, and is no picture to write.
bool writeFile(const std::string& path, const Bytes& bytes)
{
    if (bytes.empty()) {
        std::fprintf(stderr, "glom_content: writing %s failed\n", path.c_str());
        return false;
    }
    return content::writeWholeFile(path, bytes, "glom_content");
}

} // namespace

Bytes encodePng(const Image8& image)
{
    Bytes out;
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return out;
}

Bytes encodeAlphaMaskPng(const Image8& image)
{
    const std::vector<std::uint8_t> alpha = channels(image, 3, 1);
    Bytes out;
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 1, alpha.data(), image.width);
    return out;
}

Bytes encodeJpeg(const Image8& image, int quality)
{
    const std::vector<std::uint8_t> rgb = channels(image, 0, 3);
    Bytes out;
    stbi_write_jpg_to_func(appendBytes, &out, image.width, image.height, 3, rgb.data(), quality);
    return out;
}

FileUpdate updateFile(const std::string& path, const Bytes& bytes)
{
    if (!bytes.empty() && content::fileHolds(path, bytes))
        return FileUpdate::Unchanged;
    return writeFile(path, bytes) ? FileUpdate::Written : FileUpdate::Failed;
}

} // namespace art
