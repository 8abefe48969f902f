#pragma once
// A window that shows one cell of an image map, at the cell's own size or stretched
// over the window once a size is set. Without a picture it shows nothing, not even
// its children.
#include "framework/ui/window.h"

class ImageCell;
class ImageMap;

namespace OGUI {

class Graphic : public Window {
public:
    Graphic();
    ~Graphic() override;

    void update() override;
    void draw() override;

    // Null clears the picture and keeps the size.
    void setCell(const ImageCell* c);
    // The map is not owned; a null map is kept as it is and shows nothing.
    void setImage(ImageMap* m, int cellIndex);
    // Stays on the map after drawing.
    void setColour(float r, float g, float b, float a);
    ImageMap* getImageMap() const { return image_; }
    int getCellIndex() const { return cell_; }

protected:
    // With the natural size, the window takes the cell's size and keeps the natural size.
    void takeCellSize();

    ImageMap* image_ = nullptr;
    int cell_ = -1;
    float colour_[4] = {1, 1, 1, 1};
};

} // namespace OGUI
