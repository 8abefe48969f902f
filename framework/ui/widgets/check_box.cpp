/*
 * Builds a tick box out of a button that is its own listener. A click goes from Button::mouseUp to
 * buttonClicked, which flips ticked_ and then tells outerListener_. The mark is kept apart from
 * the button's toggled_ and state_, so pressing and releasing never disturb it. Size is measured
 * in update and used by draw only through the window's screen edges.
 */
#include "framework/ui/widgets/check_box.h"

#include "backend/kptk.h"
#include "framework/gfx/font.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"

#include <algorithm>

namespace OGUI {

namespace {

const ImageCell* findPicture(const char* name)
{
    const ImageCell* cell = ImageMaps::findCell(name);
    if (!cell)
        KPTK::logText("CheckBox: no picture \"%s\" in the image maps; it is left out", name);
    return cell;
}

// Null for a missing cell or map, so the size methods fall back to 0 and drawWhite draws nothing.
const CellRect* rectOf(const ImageCell* cell)
{
    return (cell && cell->getMap()) ? cell->getMap()->getCellRect(cell->getIndex()) : nullptr;
}

// Draws a cell in white at (x, y); nothing for a cell the art lacks.
void drawWhite(const ImageCell* cell, int x, int y, float alpha)
{
    if (!rectOf(cell))
        return;
    ImageMap* map = cell->getMap();
    cell->select();
    // The map keeps the last colour set on it, so another user's tint would otherwise show here.
    map->resetColour();
    map->drawCell(x, y, 0, 1, alpha, false, false);
}

} // namespace

CheckBox::CheckBox(int style) : style_(style)
{
    const bool small = style_ == Small;
    boxCell_ = findPicture(small ? "gui_checkbox_up" : "gui_checkbox_up_big");
    checkCell_ = findPicture(small ? "gui_checkbox_selected" : "gui_checkbox_selected_big");
    setFontByIndex(small ? 3 : 2);
    // The button part's own setter: this class's override would take the box itself
    // as the owner and every report would come back to it without end.
    Button::setListener(this);
}

CheckBox::~CheckBox() = default;

int CheckBox::boxWidth() const
{
    const CellRect* rect = rectOf(boxCell_);
    return rect ? rect->x2 - rect->x1 : 0;
}

int CheckBox::boxHeight() const
{
    const CellRect* rect = rectOf(boxCell_);
    return rect ? rect->y2 - rect->y1 : 0;
}

bool CheckBox::isToggledOn() const
{
    return ticked_;
}
void CheckBox::setToggled(bool v)
{
    ticked_ = v;
}

void CheckBox::setListener(Listener* l)
{
    // The box as its own owner would hear its reports twice and flip twice.
    outerListener_ = (l == static_cast<Listener*>(this)) ? nullptr : l;
}

void CheckBox::buttonPressed(Window* sender)
{
    if (outerListener_)
        outerListener_->buttonPressed(sender);
}

void CheckBox::buttonClicked(Window* sender)
{
    // Flipped before forwarding so that the owner reads the new value. No member is touched
    // afterwards, because the owner may delete the box during the call.
    ticked_ = !ticked_;
    if (outerListener_)
        outerListener_->buttonClicked(sender);
}

void CheckBox::buttonRepeat(Window* sender)
{
    if (outerListener_)
        outerListener_->buttonRepeat(sender);
}

void CheckBox::update()
{
    Button::update();
    if (boxCell_)
        boxCell_->select();
    const Font* font = getFont();
    const int captionWidth = font ? font->getTextWidth(label_) : 0;
    const int lineHeight = font ? font->getLineHeight() : 0;
    // A 16 pixel box and a 50 pixel caption give 16 + 4 + 50 = 70. The gap counts even without a
    // caption.
    setWidth(boxWidth() + gap_ + captionWidth);
    setHeight(std::max(lineHeight, boxHeight()));
}

void CheckBox::draw()
{
    const int left = getScreenLeft();
    // Box and caption are both centred on this line: from top 100 to bottom 120 it is 110, and a
    // 16 pixel box starts at 102.
    const int middle = (getScreenTop() + getScreenBottom()) / 2;
    const int boxTop = middle - boxHeight() / 2;
    const float alpha = static_cast<float>(getEffectiveAlpha());
    // Disabling halves the opacity of the mark and the caption; the box picture keeps its full
    // alpha.
    const float factor = state_ == Disabled ? 0.5f : 1.0f;

    drawWhite(boxCell_, left, boxTop, alpha);
    if (ticked_)
        drawWhite(checkCell_, left, boxTop, factor * alpha);

    if (Font* font = getFont()) {
        font->setColour(labelColour_[0], labelColour_[1], labelColour_[2], labelColour_[3] * factor * alpha);
        font->drawText(label_, left + boxWidth() + gap_, middle - font->getLineHeight() / 2 - 1);
    }
    Window::draw();
}

} // namespace OGUI
