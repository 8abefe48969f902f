#pragma once
// The registry of the game's art: every image map listed in "imagemaps.xml" and every
// named cell, read on first use. Screens and levels mark the maps they will draw and
// call loadNeeded, so only the art in use stays in memory.
#include "framework/core/singleton.h"
#include "framework/gfx/image_map.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class XmlElement;

class ImageMaps : public Singleton<ImageMaps> {
public:
    // Reads the list (by default the graphics folder's "imagemaps.xml") and loads the
    // maps that are always needed.
    ImageMaps();
    ~ImageMaps();
    ImageMaps(const ImageMaps&) = delete;
    ImageMaps& operator=(const ImageMaps&) = delete;

    // Called between maps while they load, so a loading bar can move. Nothing by default.
    static void setProgressCallback(void (*callback)());
    // Where the next registry reads its list and looks for its pictures first; empty
    // strings bring back the graphics folder. For tools and tests.
    static void setSource(std::string listPath, std::string pictureFolder);

    // Null for a name that is not registered. Each makes the registry first when needed.
    static ImageMap* findMap(const std::string& name);
    static ImageCell* findCell(const std::string& name);

    // Unloads what is not needed, then loads what is.
    static void loadNeeded();
    // 0 clears every mark, 10000 marks every map.
    static void markAllNeeded(int value);
    static void switchGraphicsSet();

    int getMapCount() const { return static_cast<int>(mapsByName_.size()); }
    int getCellCount() const { return static_cast<int>(cellsByName_.size()); }

private:
    void read(const std::string& path);
    void readMap(XmlElement& element);
    void readMapChild(XmlElement& child, ImageMap& map);
    void unloadUnneeded();
    void loadAll();
    static void reportProgress();

    std::string pictureFolder_;
    // Every map and cell ever made; a later entry of the same name only takes over the
    // name, so cells of the earlier map stay valid until the registry goes.
    std::vector<std::unique_ptr<ImageMap>> maps_;
    std::vector<std::unique_ptr<ImageCell>> cells_;
    std::map<std::string, ImageMap*> mapsByName_;
    std::map<std::string, ImageCell*> cellsByName_;
};
