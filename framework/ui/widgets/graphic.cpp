/*
 * Shows one map cell, tinted by colour_ and faded by the window's effective alpha. The size is
 * taken from the cell in setImage and again in each update, as long as naturalSize_ holds; the
 * same flag makes draw choose between the cell's own size and stretching.
 */
#include "framework/ui/widgets/graphic.h"

#include "framework/gfx/image_map.h"

namespace OGUI {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::takeCellSize()
{
    if (!naturalSize_ || !image_)
        return;
    // The map measures its current cell, so the cell is selected first.
    image_->setCell(cell_);
    setWidth(image_->getCellWidth());
    setHeight(image_->getCellHeight());
    // Setting a size ends natural sizing, so it is switched on again to let the next update follow
    // the cell.
    naturalSize_ = true;
}

void Graphic::setCell(const ImageCell* c)
{
    if (!c) {
        image_ = nullptr;
        cell_ = -1;
        return;
    }
    setImage(c->getMap(), c->getIndex());
}

void Graphic::setImage(ImageMap* m, int cellIndex)
{
    image_ = m;
    cell_ = cellIndex;
    takeCellSize();
}

void Graphic::setColour(float r, float g, float b, float a)
{
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
    colour_[3] = a;
}

void Graphic::update()
{
    Window::update();
    // A cell changed since the last update resizes the window; the layout uses the
    // new size from the next update on.
    takeCellSize();
}

void Graphic::draw()
{
    if (!image_)
        return;
    image_->setCell(cell_);
    // Other users share the map and may have left a clip on it.
    image_->setClipRect(false, 0, 0, 0, 0);
    image_->setColour(colour_[0], colour_[1], colour_[2], colour_[3]);
    if (image_->isLoaded()) {
        const float alpha = static_cast<float>(getEffectiveAlpha());
        if (naturalSize_)
            image_->drawCell(getScreenLeft(), getScreenTop(), 0, 1, alpha, false, false);
        else
            image_->drawCellStretched(getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom(), 0, alpha,
                                      false, false);
    }
    Window::draw();
}

} // namespace OGUI
