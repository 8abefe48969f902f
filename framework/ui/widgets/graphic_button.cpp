/*
 * Draws the picture that belongs to the current state. Both update and draw go through
 * getStateImage, which selects the cell and tints its map; update then takes the cell's size and
 * draw paints it. Each resets the map's colour when done, so the tint does not reach other users
 * of the map.
 */
#include "framework/ui/widgets/graphic_button.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"

namespace OGUI {

GraphicButton::GraphicButton() = default;
GraphicButton::~GraphicButton() = default;

void GraphicButton::setImages(const std::string& up, const std::string& down, const std::string& highlight,
                              const std::string& disabled)
{
    upCell_ = ImageMaps::findCell(up);
    downCell_ = ImageMaps::findCell(down);
    highlightCell_ = ImageMaps::findCell(highlight);
    disabledCell_ = ImageMaps::findCell(disabled);
}

void GraphicButton::setPressedOffset(int dx, int dy)
{
    pressedOffsetX_ = dx;
    pressedOffsetY_ = dy;
}

void GraphicButton::setUpColour(double r, double g, double b, double a)
{
    upColour_ = {r, g, b, a};
}
void GraphicButton::setDownColour(double r, double g, double b, double a)
{
    downColour_ = {r, g, b, a};
}
void GraphicButton::setDisabledColour(double r, double g, double b, double a)
{
    disabledColour_ = {r, g, b, a};
}

ImageMap* GraphicButton::getStateImage()
{
    // All four cells are required, even if the one for the current state exists.
    if (!upCell_ || !downCell_ || !highlightCell_ || !disabledCell_)
        return nullptr;
    const ImageCell* cell = nullptr;
    const Tint* tint = nullptr;
    switch (state_) {
    case Up:
        cell = upCell_, tint = &upColour_;
        break;
    case Down:
        cell = downCell_, tint = &downColour_;
        break;
    case Highlighted:
        cell = highlightCell_, tint = &highlightColour_;
        break;
    case Disabled:
        cell = disabledCell_, tint = &disabledColour_;
        break;
    default:
        // A value such as 7, which setState accepts, ends here: no picture, and update leaves the
        // size alone.
        return nullptr;
    }
    ImageMap* map = cell->getMap();
    if (!map)
        return nullptr;
    cell->select();
    map->setColour(static_cast<float>(tint->r), static_cast<float>(tint->g), static_cast<float>(tint->b),
                   static_cast<float>(tint->a));
    return map;
}

void GraphicButton::update()
{
    Button::update();
    // With a size set from outside, the picture is stretched to it and the cells no longer decide.
    if (!naturalSize_)
        return;
    ImageMap* map = getStateImage();
    if (!map)
        return;
    // Cells that differ in size make the button change size with its state.
    setWidth(map->getCellWidth());
    setHeight(map->getCellHeight());
    // Setting the size turned this off; without it the next state's cell would be stretched into
    // the present size.
    naturalSize_ = true;
    map->resetColour();
}

void GraphicButton::draw()
{
    if (ImageMap* map = getStateImage()) {
        map->setClipRect(false, 0, 0, 0, 0);
        const bool down = state_ == Down;
        // Down is also the on state of a toggle, so a switched-on button stays shifted. Both edges
        // move: with an offset of 1, 100 to 140 becomes 101 to 141 and the width is kept. The
        // window itself does not move.
        const int dx = down ? pressedOffsetX_ : 0;
        const int dy = down ? pressedOffsetY_ : 0;
        const float alpha = static_cast<float>(getEffectiveAlpha());
        if (naturalSize_)
            map->drawCell(getScreenLeft() + dx, getScreenTop() + dy, 0, 1, alpha, false, false);
        else
            map->drawCellStretched(getScreenLeft() + dx, getScreenTop() + dy, getScreenRight() + dx,
                                   getScreenBottom() + dy, 0, alpha, false, false);
        map->resetColour();
    }
    Window::draw();
}

} // namespace OGUI
