// A full-screen picture: drawn whole, then shipped as chunks no larger than a common
// texture, each chunk a JPEG of its own in each art set's folder, with a list that
// says where each goes ("<name>.png.xml" in the graphics folder, read as a chunked
// picture). Screens are opaque, so the chunks need no mask.
#pragma once

#include "content/tool/canvas.h"
#include "content/tool/style.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

constexpr int chunkSize = 512;

struct ScreenPicture {
    std::string name; // the chunks' maps are "<name>_0", "<name>_1" ...
    int width = 0;
    int height = 0;
    std::function<void(Canvas&, ArtSet)> paint;
};

// A rectangle of the picture, x2 and y2 exclusive.
struct Chunk {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The picture cut into squares of `size`, row by row; the last column and row are
// as narrow as what is left.
std::vector<Chunk> chunksOf(int width, int height, int size = chunkSize);

// "<name>.png.xml", the file the game opens.
std::string chunkListFile(const ScreenPicture& picture);
// The map name of chunk `index`, and so its file name without extension.
std::string chunkName(const ScreenPicture& picture, std::size_t index);

Canvas renderScreen(const ScreenPicture& picture, ArtSet set);

// The drawn screen as straight pixels. A screen covers itself wholly, so unlike a
// sprite its clear pixels need no colour from their neighbours.
Image8 screenImage(const Canvas& canvas);

// The chunk's pixels as a picture of their own.
Image8 cropped(const Image8& image, const Chunk& chunk);

// The list of chunks: the picture's size, and for each chunk file the rectangle it
// holds (all of itself) and where that goes.
std::string chunkListXml(const ScreenPicture& picture);

} // namespace art
