#pragma once
// One picture file of the game's art with the rectangular cells cut from it. The map
// knows where its file lives, loads it when something needs it, frees it when nothing
// does, and draws its current cell in the ways widgets, sprites, tiles and particles
// need.
#include <string>
#include <vector>

class KGraphicSDL;

// One cell in picture pixels; x2 and y2 are exclusive, so the width is x2 - x1.
struct CellRect {
    CellRect(int x1, int y1, int x2, int y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}
    int x1, y1, x2, y2;
};

class ImageMap {
public:
    // Where the picture came from, as getLoadedFrom answers.
    enum LoadedFrom { FromNowhere = 0, FromMainFolder = 1, FromNewGraphics = 2, FromOldGraphics = 3 };

    // name: the picture file without extension, relative to the art folders.
    explicit ImageMap(std::string name);
    // The picture is looked for in folder (ending with a separator) first.
    ImageMap(std::string folder, std::string name);
    ~ImageMap();
    ImageMap(const ImageMap&) = delete;
    ImageMap& operator=(const ImageMap&) = delete;

    // Which art set the player chose; asked while loading and when the set changes.
    // Without a query the new set is used. The application points it at the options.
    static void setNewGraphicsQuery(bool (*query)());

    // Cells, added after those already there; a cell's index is its position.
    void addCell(int x1, int y1, int x2, int y2);
    void addFullImageCell();
    // Row by row over the map's size; count -1 adds every cell.
    void addCellGrid(int w, int h, int count);
    // The same for cells with a 1-pixel border around each.
    void addPaddedCellGrid(int w, int h, int count);

    void setSize(int width, int height);
    void takeTextureSize();
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getCellCount() const { return static_cast<int>(cells_.size()); }
    // The current cell's size; 0 when no valid cell is current.
    int getCellWidth() const;
    int getCellHeight() const;
    // Null when index is not a cell of this map.
    const CellRect* getCellRect(int index) const;

    // Any value is stored; the draws only use a cell that exists.
    void setCell(int index) { currentCell_ = index; }
    int getCell() const { return currentCell_; }
    void setClipRect(bool on, int left, int top, int right, int bottom);

    const std::string& getName() const { return name_; }
    void setAlwaysNeeded(bool on) { alwaysNeeded_ = on; }
    bool isAlwaysNeeded() const { return alwaysNeeded_; }
    void setAutoMipmapLevels(int levels) { autoMipmapLevels_ = levels; }
    int getAutoMipmapLevels() const { return autoMipmapLevels_; }
    // Mipmaps stay off when the program was told to make none.
    void setMipmaps(bool on);
    bool getMipmaps() const { return mipmaps_; }
    // 1 or more raises the mark to the larger value; 0 or less replaces it.
    void markNeeded(int value);
    int getNeeded() const { return needed_; }

    void ensureLoaded();
    void load();
    void unload();
    void unloadIfUnneeded();
    // Reloads a map that came from the art set the player has just left.
    void switchGraphicsSet();
    bool isLoaded() const { return picture_ != nullptr; }
    int getLoadedFrom() const { return loadedFrom_; }
    KGraphicSDL* getPicture() const { return picture_; }

    // Render state of the picture; nothing while there is none.
    void setColour(float r, float g, float b, float a);
    void resetColour();
    void setAdditiveBlend();
    void setAlphaBlend();

    // Drawing the current cell. The int-position draws clip against the clip rectangle.
    void blitCell(int x, int y, bool flipX, bool flipY);
    void drawCell(int x, int y, float degrees, float zoom, float alpha, bool flipX, bool flipY);
    void drawCellF(float x, float y, float degrees, float zoom, float alpha, bool flipX, bool flipY);
    void drawCellAnchored(int x, int y, float degrees, float zoom, float alpha, bool flipX, bool flipY);
    void drawCentred(float x, float y, float degrees, float zoom, float alpha, bool flipX, bool flipY);
    void drawCentredXY(float x, float y, float degrees, float zoomX, float zoomY, float alpha, bool flipX, bool flipY);
    // pad draws the cell one screen pixel larger on every side, which hides the seams
    // between neighbouring tiles.
    void drawCentredPadded(float x, float y, float degrees, float zoom, float alpha, bool flipX, bool flipY, bool pad);
    void drawCellStretched(float x1, float y1, float x2, float y2, float ignored, float alpha, bool flipX, bool flipY);
    // The whole picture repeated nx times across and ny times down the rectangle, in
    // window pixels.
    void drawTiled(double x1, double y1, double x2, double y2, int nx, int ny);

private:
    struct Clipped {
        float sx1, sy1, sx2, sy2;
        int x, y;
    };

    KGraphicSDL* loadPath(const std::string& path) const;
    void loadFromArtSet();
    void resetDrawState();
    void logMissingPicture() const;
    bool gridFits(int w, int h, const char* kind) const;
    // The picture and the current cell, when both are there to draw with.
    const CellRect* drawableCell() const;
    bool clip(const CellRect& cell, int x, int y, Clipped& out) const;

    std::string name_;
    bool explicitFolder_ = false;
    std::string folder_;
    KGraphicSDL* picture_ = nullptr;
    int loadedFrom_ = FromNowhere;
    bool mipmaps_;
    int width_ = -1;
    int height_ = -1;
    int needed_ = 0;
    bool alwaysNeeded_ = false;
    int autoMipmapLevels_ = 0;
    int currentCell_ = -1;
    std::vector<CellRect> cells_;
    bool clipOn_ = false;
    int clipLeft_ = 0;
    int clipTop_ = 0;
    int clipRight_ = 0;
    int clipBottom_ = 0;
};

// A named cell of the registry: one cell of one map.
class ImageCell {
public:
    ImageCell(ImageMap* map, int index) : map_(map), index_(index) {}
    // Makes this cell the current cell of its map.
    void select() const;
    ImageMap* getMap() const { return map_; }
    int getIndex() const { return index_; }

private:
    ImageMap* map_;
    int index_;
};
