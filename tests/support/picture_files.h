#pragma once
// Picture files made from test pictures: encoded in memory or written into the test
// folder, and the one piece of header surgery that both the decoder's and the
// back-end's tests need.
#include "tests/support/pixels.h"

#include <cstdint>
#include <string>

// Encoded by stb_image_write with `channels` kept (see Picture::bytes). Format:
// "png", "bmp", "tga" or "jpg" (best quality). An encoder failure fails the test and
// gives no bytes.
Bytes encodePicture(const Picture& picture, const std::string& format, int channels = 4);

// Written to path, in the format its extension names; returns the path.
std::string writePicture(const std::string& path, const Picture& picture, int channels = 4);

// A PNG whose header then claims another size, with the header's checksum fixed up
// so that the file still looks sound to any decoder.
void setPngSize(Bytes& png, uint32_t width, uint32_t height);
