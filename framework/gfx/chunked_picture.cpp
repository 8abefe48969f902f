/*
 * Builds a large picture from cells of several image maps and draws it at its own size or
 * stretched. Loading turns each picture file into a map owned here plus a list of positions; entry
 * j of that list belongs to cell j of the map, and both draws rely on that pairing. New images are
 * appended to those already held, so a caller that wants a fresh picture calls clear() first.
 */
#include "framework/gfx/chunked_picture.h"

#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"

#include <utility>

// The maps are not in the registry, so its need passes never unload them.
std::unique_ptr<ImageMap> ChunkedPicture::openMap(const std::string& folder, const std::string& name)
{
    // Both settings must come before ensureLoaded(): the mipmap choice is handed to the picture as
    // it is created, and a map that nobody has marked as needed would otherwise not load at all.
    auto map = std::make_unique<ImageMap>(folder, name);
    map->setMipmaps(false);
    map->setAlwaysNeeded(true);
    map->ensureLoaded();
    return map;
}

void ChunkedPicture::load(const std::string& folder, const std::string& file)
{
    XmlDocument document(folder + file);
    XmlElement root = document.rootElement();
    if (!document.isLoaded() || !root.isValid())
        return;
    root.getInt("width", width_);
    root.getInt("height", height_);
    // root keeps its place among its children, so asking it again gives the next "file" element
    // until an invalid one ends the loop.
    for (XmlElement element = root.nextChild("file"); element.isValid(); element = root.nextChild("file"))
        readFile(element, folder);
}

// Chunk j of a file is cell j of its map, so a skipped chunk takes neither.
void ChunkedPicture::readFile(XmlElement& file, const std::string& folder)
{
    std::string name;
    // The getters answer true when they fail, so a file element without a name adds no image.
    if (file.getString("name", name))
        return;
    Image image{openMap(folder, name), {}};
    for (XmlElement chunk = file.nextChild("chunk"); chunk.isValid(); chunk = file.nextChild("chunk")) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Position at{0, 0};
        // One unreadable coordinate drops the whole chunk, before either list has grown.
        if (chunk.getInt("srcX1", x1) || chunk.getInt("srcY1", y1) || chunk.getInt("srcX2", x2) ||
            chunk.getInt("srcY2", y2) || chunk.getInt("dstX", at.x) || chunk.getInt("dstY", at.y))
            continue;
        image.map->addCell(x1, y1, x2, y2);
        image.positions.push_back(at);
    }
    images_.push_back(std::move(image));
}

void ChunkedPicture::addImage(const std::string& folder, const std::string& file)
{
    Image image{openMap(folder, file), {{0, 0}}};
    // The size has to be taken first, because the full-image cell is cut from the map's width and
    // height. Without a picture they stay at -1, and drawScaled() then returns early.
    image.map->takeTextureSize();
    width_ = image.map->getWidth();
    height_ = image.map->getHeight();
    image.map->addFullImageCell();
    images_.push_back(std::move(image));
}

void ChunkedPicture::draw(int x, int y, float alpha)
{
    for (Image& image : images_) {
        for (std::size_t j = 0; j < image.positions.size(); ++j) {
            image.map->setColour(colour_[0], colour_[1], colour_[2], colour_[3]);
            image.map->setCell(static_cast<int>(j));
            image.map->drawCell(x + image.positions[j].x, y + image.positions[j].y, 0, 1.0f, alpha, false, false);
        }
    }
}

void ChunkedPicture::drawScaled(int x, int y, int w, int h, float alpha)
{
    // An empty picture has no size to scale from.
    if (width_ <= 0 || height_ <= 0)
        return;
    // Edges are computed in floating point so that neighbouring chunks still meet. An 800-wide
    // picture drawn 400 wide at x = 10 has sx = 0.5: a 256-wide chunk at 256 covers 138 to 266,
    // and the chunk at 512 starts at 266.
    const double sx = static_cast<double>(w) / width_;
    const double sy = static_cast<double>(h) / height_;
    for (Image& image : images_) {
        for (std::size_t j = 0; j < image.positions.size(); ++j) {
            image.map->setColour(colour_[0], colour_[1], colour_[2], colour_[3]);
            image.map->setCell(static_cast<int>(j));
            const double left = image.positions[j].x * sx + x;
            const double top = image.positions[j].y * sy + y;
            const double right = left + image.map->getCellWidth() * sx;
            const double bottom = top + image.map->getCellHeight() * sy;
            image.map->drawCellStretched(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                                         static_cast<float>(bottom), 0, alpha, false, false);
        }
    }
}

void ChunkedPicture::clear()
{
    // Frees the maps with their pictures; the size and the colour stay as they were.
    images_.clear();
}

void ChunkedPicture::setColour(float r, float g, float b, float a)
{
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
    colour_[3] = a;
}

ImageMap* ChunkedPicture::getImage(int index) const
{
    if (index < 0 || index >= getImageCount())
        return nullptr;
    return images_[index].map.get();
}

const std::vector<ChunkedPicture::Position>& ChunkedPicture::getPositions(int index) const
{
    // Static, so the reference returned for a bad index stays valid after the call.
    static const std::vector<Position> none;
    if (index < 0 || index >= getImageCount())
        return none;
    return images_[index].positions;
}
