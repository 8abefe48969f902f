#pragma once
// A large picture, typically a full-screen background, put together from rectangular
// chunks of one or more picture files. A chunk file says which rectangle of which file
// goes where; each file becomes an image map with one cell per chunk.
#include "framework/gfx/image_map.h"

#include <memory>
#include <string>
#include <vector>

class XmlElement;

class ChunkedPicture {
public:
    // Where a chunk's top-left goes in the assembled picture.
    struct Position {
        int x, y;
    };

    ChunkedPicture() = default;
    ~ChunkedPicture() { clear(); }
    ChunkedPicture(const ChunkedPicture&) = delete;
    ChunkedPicture& operator=(const ChunkedPicture&) = delete;

    // Reads folder + file; the picture files are looked for in folder. A chunk file
    // that does not load changes nothing.
    void load(const std::string& folder, const std::string& file);
    // One whole picture file as a single chunk at (0, 0); the picture takes its size.
    void addImage(const std::string& folder, const std::string& file);
    // Every chunk at its own size, through the window's world transform.
    void draw(int x, int y, float alpha);
    // The whole picture stretched onto w x h at (x, y), in window pixels.
    void drawScaled(int x, int y, int w, int h, float alpha);
    void clear();

    void setColour(float r, float g, float b, float a);
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getImageCount() const { return static_cast<int>(images_.size()); }
    // Null for an index that is not an image.
    ImageMap* getImage(int index) const;
    const std::vector<Position>& getPositions(int index) const;

private:
    struct Image {
        std::unique_ptr<ImageMap> map;
        std::vector<Position> positions;
    };

    static std::unique_ptr<ImageMap> openMap(const std::string& folder, const std::string& name);
    void readFile(XmlElement& file, const std::string& folder);

    int width_ = 0;
    int height_ = 0;
    std::vector<Image> images_;
    float colour_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};
