/*
 * Manages the life of one picture: its cells, its size, and when its file is loaded and freed.
 * Loading looks in the main or explicit folder first, then in the art set the query names, and
 * remembers which one answered so that a change of set reloads only the maps it affects. The need
 * mark decides whether load() does anything and whether unloadIfUnneeded() frees the picture.
 * Cells and size outlive the picture, so a map can be unloaded and loaded again without being set
 * up anew.
 */
#include "framework/gfx/image_map.h"

#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "framework/core/app_flags.h"
#include "framework/core/math_helpers.h"
#include "framework/data/paths.h"

#include <algorithm>
#include <utility>

namespace {

bool newGraphicsByDefault()
{
    return true;
}

// Shared by all maps and never null, so it is called without a check.
bool (*usingNewGraphics)() = &newGraphicsByDefault;

// Settings every picture of an image map gets before its file is read.
KGraphicSDL* newPicture(bool mipmaps)
{
    KGraphicSDL* picture = KPTK::newGraphic();
    if (!picture)
        return nullptr;
    picture->setMipmapping(mipmaps);
    picture->setDoubleSize(false);
    picture->setTextureWrap(0);
    return picture;
}

std::string firstExistingMask(const std::string& path)
{
    // The suffix follows the name directly: "hero" is tried as "heromask.bmp", then .png, then
    // .jpg, and the first that exists wins. An empty answer means no mask.
    for (const char* suffix : {"mask.bmp", "mask.png", "mask.jpg"}) {
        if (fileExists(path + suffix))
            return path + suffix;
    }
    return std::string();
}

} // namespace

void ImageMap::setNewGraphicsQuery(bool (*query)())
{
    usingNewGraphics = query ? query : &newGraphicsByDefault;
}

ImageMap::ImageMap(std::string name) : name_(std::move(name)), mipmaps_(useMipmaps)
{
}

ImageMap::ImageMap(std::string folder, std::string name)
    : name_(std::move(name)), explicitFolder_(true), folder_(std::move(folder)), mipmaps_(useMipmaps)
{
}

ImageMap::~ImageMap()
{
    unload();
}

void ImageMap::addCell(int x1, int y1, int x2, int y2)
{
    cells_.emplace_back(x1, y1, x2, y2);
}

void ImageMap::addFullImageCell()
{
    addCell(0, 0, width_, height_);
}

// A cell size of 0 or less would divide by zero or walk the picture backwards.
bool ImageMap::gridFits(int w, int h, const char* kind) const
{
    if (w > 0 && h > 0)
        return true;
    KPTK::logText("Image map %s: %s with cell size %d x %d ignored", name_.c_str(), kind, w, h);
    return false;
}

void ImageMap::addCellGrid(int w, int h, int count)
{
    if (!gridFits(w, h, "cell grid"))
        return;
    // Only whole cells count: a width of 100 with w = 32 gives 3 columns and leaves 4 pixels
    // unused. The size must be set beforehand; at the initial -1 no cell is added.
    const int columns = width_ / w;
    const int rows = height_ / h;
    int added = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A count of -1 never equals added, so the grid runs to its end; 0 adds nothing.
            if (added == count)
                return;
            addCell(column * w, row * h, column * w + w, row * h + h);
            ++added;
        }
    }
}

void ImageMap::addPaddedCellGrid(int w, int h, int count)
{
    if (!gridFits(w, h, "padded cell grid"))
        return;
    // Each cell takes its own size plus a border pixel on both sides. With w = 30 the pitch is 32,
    // so the first two cells span x 1 to 31 and 33 to 63.
    const int pitchX = w + 2;
    const int pitchY = h + 2;
    const int columns = width_ / pitchX;
    const int rows = height_ / pitchY;
    int added = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (added == count)
                return;
            const int x = 1 + column * pitchX;
            addCell(x, 1 + row * pitchY, x + w, (row + 1) * pitchY - 1);
            ++added;
        }
    }
}

void ImageMap::setSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void ImageMap::takeTextureSize()
{
    // Without a picture the earlier size stays.
    if (!picture_)
        return;
    width_ = roundToInt(picture_->getWidth());
    height_ = roundToInt(picture_->getHeight());
}

const CellRect* ImageMap::getCellRect(int index) const
{
    if (index < 0 || index >= getCellCount())
        return nullptr;
    // Points into the cell vector, so adding a cell can leave it dangling; use it at once.
    return &cells_[index];
}

int ImageMap::getCellWidth() const
{
    const CellRect* cell = getCellRect(currentCell_);
    return cell ? cell->x2 - cell->x1 : 0;
}

int ImageMap::getCellHeight() const
{
    const CellRect* cell = getCellRect(currentCell_);
    return cell ? cell->y2 - cell->y1 : 0;
}

void ImageMap::setClipRect(bool on, int left, int top, int right, int bottom)
{
    clipOn_ = on;
    clipLeft_ = left;
    clipTop_ = top;
    clipRight_ = right;
    clipBottom_ = bottom;
}

void ImageMap::setMipmaps(bool on)
{
    // Takes effect at the next load, because a picture gets its mipmap setting when it is created.
    mipmaps_ = useMipmaps && on;
}

void ImageMap::markNeeded(int value)
{
    // With the mark at 3, a value of 2 leaves 3 and 5 makes it 5, while 0 resets it so the map can
    // be unloaded.
    needed_ = value >= 1 ? std::max(needed_, value) : value;
}

// A PNG wins over a JPEG of the same name; a JPEG takes its alpha from a mask beside it.
// A file that is there but does not decode still gives a picture (without texture), so
// a damaged file does not send the search on to another folder.
KGraphicSDL* ImageMap::loadPath(const std::string& path) const
{
    const std::string png = path + ".png";
    const std::string jpg = path + ".jpg";
    const bool hasPng = fileExists(png);
    if (!hasPng && !fileExists(jpg))
        return nullptr;
    KGraphicSDL* picture = newPicture(mipmaps_);
    if (!picture)
        return nullptr;
    if (hasPng) {
        picture->loadPicture(png.c_str());
    } else {
        const std::string mask = firstExistingMask(path);
        if (mask.empty())
            picture->loadPicture(jpg.c_str());
        else
            picture->loadPictureWithMask(jpg.c_str(), mask.c_str());
    }
    picture->setLinearFiltering(true);
    return picture;
}

void ImageMap::loadFromArtSet()
{
    // Only the chosen set is tried; there is no fallback to the other one.
    const bool useNew = usingNewGraphics();
    Paths* paths = Paths::instance();
    const std::string folder = useNew ? paths->newGraphicsFolder() : paths->oldGraphicsFolder();
    picture_ = loadPath(folder + name_);
    if (picture_)
        loadedFrom_ = useNew ? FromNewGraphics : FromOldGraphics;
    else
        loadedFrom_ = FromNowhere;
}

// Missing art is otherwise silent: the game goes on with an invisible map.
void ImageMap::logMissingPicture() const
{
    Paths* paths = Paths::instance();
    const std::string first = explicitFolder_ ? folder_ : paths->graphicsFolder();
    const std::string second = usingNewGraphics() ? paths->newGraphicsFolder() : paths->oldGraphicsFolder();
    KPTK::logText("Image map %s: no %s.png or %s.jpg in %s or %s; drawn as nothing", name_.c_str(), name_.c_str(),
                  name_.c_str(), first.c_str(), second.c_str());
}

void ImageMap::resetDrawState()
{
    currentCell_ = -1;
    setClipRect(false, 0, 0, 0, 0);
}

void ImageMap::load()
{
    // A map that is not marked keeps its present state, including its current cell.
    if (needed_ < 1)
        return;
    if (!picture_) {
        const std::string base = explicitFolder_ ? folder_ : Paths::instance()->graphicsFolder();
        picture_ = loadPath(base + name_);
        if (picture_)
            loadedFrom_ = FromMainFolder;
        else
            loadFromArtSet();
        if (!picture_)
            logMissingPicture();
    }
    // Runs even when the picture was already there, so the cell and the clip rectangle must be set
    // after load(), not before.
    resetDrawState();
}

void ImageMap::ensureLoaded()
{
    // An always-needed map that has its picture returns here and keeps its current cell and clip
    // rectangle. Otherwise the mark is raised so that load() does not turn it away.
    if (alwaysNeeded_) {
        if (picture_)
            return;
        needed_ = 10000;
    }
    load();
}

void ImageMap::unload()
{
    // The map owns the picture. Clearing the pointer makes a second unload harmless and lets
    // load() read the file again.
    delete picture_;
    picture_ = nullptr;
}

void ImageMap::unloadIfUnneeded()
{
    if (!alwaysNeeded_ && needed_ <= 0)
        unload();
}

void ImageMap::switchGraphicsSet()
{
    const bool useNew = usingNewGraphics();
    // Maps from the main folder do not depend on the chosen set, so they stay loaded.
    if ((useNew && loadedFrom_ == FromOldGraphics) || (!useNew && loadedFrom_ == FromNewGraphics)) {
        unload();
        ensureLoaded();
    }
}

void ImageMap::setColour(float r, float g, float b, float a)
{
    // The colour is kept by the picture object, so a reload, which makes a new one, does not carry
    // it over.
    if (picture_)
        picture_->setBlitColor(r, g, b, a);
}

void ImageMap::resetColour()
{
    if (picture_)
        picture_->resetBlitColor();
}

void ImageMap::setAdditiveBlend()
{
    if (picture_)
        picture_->setAlphaMode(0);
}

void ImageMap::setAlphaBlend()
{
    if (picture_)
        picture_->setAlphaMode(1);
}

void ImageCell::select() const
{
    // Draws use the map's current cell, so select just before drawing: another cell of the same
    // map may have been chosen since.
    if (map_)
        map_->setCell(index_);
}
