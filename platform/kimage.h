#pragma once
// A picture decoded into memory: 32-bit pixels with the bytes R, G, B, A in memory
// order (SDL_PIXELFORMAT_ABGR8888), rows top to bottom, no padding. PNG goes through
// libpng, JPEG through libjpeg, every other format stb_image knows through stb_image;
// the format is told by the data's signature, never by a file name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class KImage {
public:
    // Each decode first empties the picture; on failure it stays empty and getError
    // says why. No decode throws or aborts on bad data.
    bool decodeFile(const char* path);
    bool decodeMemory(const unsigned char* data, size_t size);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Null while the picture is empty.
    const uint32_t* getPixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    uint32_t* getPixels() { return pixels_.empty() ? nullptr : pixels_.data(); }
    // What the source held: 1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha
    // (0 while empty). The pixels are RGBA whatever the source was.
    int getChannels() const { return channels_; }
    bool isEmpty() const { return pixels_.empty(); }
    // Why the last failed operation on this picture failed; empty after a success.
    const char* getError() const { return error_.c_str(); }

private:
    friend bool applyAlphaMask(KImage& image, const KImage& mask);

    void clear();
    bool fail(std::string reason);

    std::vector<uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    std::string error_;
};

// The first byte of each mask pixel (its grey, or its red) becomes the alpha of the
// image pixel at the same place, replacing the image's own alpha. Both must hold
// pictures of the same size; otherwise the image is left unchanged, its getError
// says why, and the answer is false.
bool applyAlphaMask(KImage& image, const KImage& mask);
