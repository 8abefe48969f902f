/*
 * Builds a table of image maps and named cells from an XML list and hands out raw pointers into it
 * by name. The constructor reads the list, unloads what is not needed and loads the rest; the
 * later static calls go through instance() and walk the same name table. Marking and loading are
 * separate steps, so marks are set first and loadNeeded follows. The registry owns the maps and
 * cells, and the pointers it gives out end with it.
 */
#include "framework/gfx/image_maps.h"

#include "backend/kptk.h"
#include "framework/core/misc_helpers.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"

#include <utility>

namespace {

void (*progressCallback)() = nullptr;

struct Source {
    std::string listPath;
    std::string pictureFolder;
};

Source& source()
{
    // Built at the first call, so setSource works even while other static objects are still being
    // initialised.
    static Source configured;
    return configured;
}

} // namespace

void ImageMaps::setProgressCallback(void (*callback)())
{
    progressCallback = callback;
}

void ImageMaps::setSource(std::string listPath, std::string pictureFolder)
{
    // Only the constructor reads this, so it has to be set before the registry is made; an
    // existing registry keeps its maps.
    source() = {std::move(listPath), std::move(pictureFolder)};
}

void ImageMaps::reportProgress()
{
    if (progressCallback)
        progressCallback();
}

// The steps call members directly and not loadNeeded, which goes through instance() while this
// object is still unfinished. With three names in the table the callback runs 3 + 3 + 2 = 8 times
// here, against 3 + 3 + 1 = 7 in a later loadNeeded.
ImageMaps::ImageMaps() : pictureFolder_(source().pictureFolder)
{
    const std::string& configured = source().listPath;
    read(configured.empty() ? Paths::instance()->graphicsFolder() + "imagemaps.xml" : configured);
    unloadUnneeded();
    loadAll();
    reportProgress();
    reportProgress();
}

ImageMaps::~ImageMaps() = default;

// Without the list the game has no art at all; it still runs, with nothing drawn.
void ImageMaps::read(const std::string& path)
{
    XmlDocument document(path);
    XmlElement root = document.rootElement();
    if (!document.isLoaded() || !root.isValid()) {
        if (fileExists(path))
            KPTK::logText("Image maps: %s could not be read; no image maps are available", path.c_str());
        else
            KPTK::logText("Image maps: %s is missing; no image maps are available", path.c_str());
        return;
    }
    // The position is kept in root, so the same call both starts and advances the loop.
    for (XmlElement element = root.nextChild("imagemap"); element.isValid(); element = root.nextChild("imagemap"))
        readMap(element);
}

void ImageMaps::readMap(XmlElement& element)
{
    std::string name, filename;
    // The getters return true on failure, so an entry lacking either string is dropped whole. The
    // results of the four reads further down are ignored, which makes those attributes optional.
    if (element.getString("name", name) || element.getString("filename", filename))
        return;
    std::unique_ptr<ImageMap> map = pictureFolder_.empty() ? std::make_unique<ImageMap>(filename)
                                                           : std::make_unique<ImageMap>(pictureFolder_, filename);
    bool alwaysNeeded = false;
    int width = -1, height = -1, mipmapLevels = 0;
    element.getBool("alwaysneeded", alwaysNeeded);
    element.getInt("width", width);
    element.getInt("height", height);
    element.getInt("automipmaplevels", mipmapLevels);
    map->setAlwaysNeeded(alwaysNeeded);
    map->setSize(width, height);
    map->setAutoMipmapLevels(mipmapLevels);

    for (XmlElement child = element.nextChild(); child.isValid(); child = element.nextChild())
        readMapChild(child, *map);

    // The raw pointer is taken before the move, which leaves map null.
    mapsByName_[name] = map.get();
    maps_.push_back(std::move(map));
}

// Cell indexes follow the document order of the children.
void ImageMaps::readMapChild(XmlElement& child, ImageMap& map)
{
    const std::string kind = child.getName();
    if (kind == "cellgrid" || kind == "cellgridpadded") {
        int w = 0, h = 0, number = -1;
        // A grid lacking a side adds no cells, so the cells after it get lower indexes.
        if (child.getInt("width", w) || child.getInt("height", h))
            return;
        child.getInt("number", number);
        if (kind == "cellgrid")
            map.addCellGrid(w, h, number);
        else
            map.addPaddedCellGrid(w, h, number);
    } else if (kind == "cell") {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (child.getInt("x1", x1) || child.getInt("y1", y1) || child.getInt("x2", x2) || child.getInt("y2", y2))
            return;
        map.addCell(x1, y1, x2, y2);
        std::string cellName;
        child.getString("name", cellName);
        if (!cellName.empty()) {
            // The cell just added is the last one: with four cells already there, the count
            // becomes 5 and the index 4.
            cells_.push_back(std::make_unique<ImageCell>(&map, map.getCellCount() - 1));
            cellsByName_[cellName] = cells_.back().get();
        }
    } else if (kind == "fullimagecell") {
        map.addFullImageCell();
    }
}

void ImageMaps::unloadUnneeded()
{
    // Going by name passes over a map whose name a later entry took.
    for (auto& entry : mapsByName_) {
        entry.second->unloadIfUnneeded();
        reportProgress();
    }
}

void ImageMaps::loadAll()
{
    for (auto& entry : mapsByName_) {
        entry.second->ensureLoaded();
        reportProgress();
    }
}

ImageMap* ImageMaps::findMap(const std::string& name)
{
    const auto& maps = instance()->mapsByName_;
    // With operator[] an unknown name would enter the table as a null pointer, which the loops
    // over the table would then dereference.
    const auto found = maps.find(name);
    return found == maps.end() ? nullptr : found->second;
}

ImageCell* ImageMaps::findCell(const std::string& name)
{
    const auto& cells = instance()->cellsByName_;
    const auto found = cells.find(name);
    return found == cells.end() ? nullptr : found->second;
}

void ImageMaps::loadNeeded()
{
    // May make the registry, in which case the constructor's own unload and load pass runs before
    // this one.
    ImageMaps* maps = instance();
    maps->unloadUnneeded();
    maps->loadAll();
    reportProgress();
}

void ImageMaps::markAllNeeded(int value)
{
    for (auto& entry : instance()->mapsByName_)
        entry.second->markNeeded(value);
}

void ImageMaps::switchGraphicsSet()
{
    for (auto& entry : instance()->mapsByName_)
        entry.second->switchGraphicsSet();
}
