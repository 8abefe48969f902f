#pragma once
// The format handlers behind KImage. Each one checks the announced size with
// pictureSizeAcceptable before it allocates, fills a DecodedPicture with RGBA pixels
// and on failure answers false with a reason for the log.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPicture {
    std::vector<uint32_t> pixels; // bytes R, G, B, A in memory
    int width = 0;
    int height = 0;
    int channels = 0; // of the source, 1..4
};

bool decodePng(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error);
bool decodeJpeg(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error);
bool decodeWithStb(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error);

// The reason given for a size that pictureSizeAcceptable refuses.
std::string pictureSizeRefusal(long long width, long long height);
