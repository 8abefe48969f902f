// Encoding pictures into the file formats the game loads.
#pragma once

#include "content/tool/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art {

using Bytes = std::vector<std::uint8_t>;

Bytes encodePng(const Image8& image);
// Only the alpha channel, as a one-channel grey PNG: the mask of a JPEG picture.
Bytes encodeAlphaMaskPng(const Image8& image);
// The colour channels as a JPEG of the given quality (1..100).
Bytes encodeJpeg(const Image8& image, int quality);

enum class FileUpdate { Unchanged, Written, Failed };

// Writes the whole file unless it already holds exactly these bytes, so a file that
// is right keeps its time stamp and whatever depends on it stays built. Failed
// comes with a message on stderr.
FileUpdate updateFile(const std::string& path, const Bytes& bytes);

} // namespace art
