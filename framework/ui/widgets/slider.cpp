/*
 * Converts pointer positions to a value from 0 to 1 and that value back to a knob position. Input
 * does not move the knob itself: it sets value_, and the next update reports a changed value to
 * the listener and then places the knob from it. The knob is an owned child button whose presses
 * and drags come back here as listener calls. Drawing paints the track and labels, and leaves out
 * any track piece whose picture was not found.
 */
#include "framework/ui/widgets/slider.h"

#include "backend/kptk.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/window_host.h"

#include <algorithm>
#include <cstdlib>

namespace OGUI {

namespace {

constexpr const char* kKnobPicture = "gui_slider_button_up";
constexpr int kLabelFont = 3;
// Beyond this many pixels above or below the slider a knob drag lets go of the value.
constexpr int kDragReach = 1000;

// NaN gives 0 rather than passing the clamp.
double clampUnit(double v)
{
    if (!(v >= 0))
        return 0;
    return v > 1 ? 1 : v;
}

const ImageCell* findTrackCell(const char* name)
{
    const ImageCell* cell = ImageMaps::findCell(name);
    if (!cell || !cell->getMap()) {
        KPTK::logText("Slider: no picture \"%s\" for the track\n", name);
        return nullptr;
    }
    return cell;
}

int cellWidth(const ImageCell* cell)
{
    if (!cell)
        return 0;
    // The size is read from the map rather than the cell, so the cell has to be selected first.
    cell->select();
    return cell->getMap()->getCellWidth();
}

int cellHeight(const ImageCell* cell)
{
    if (!cell)
        return 0;
    cell->select();
    return cell->getMap()->getCellHeight();
}

// Drawn with its map's colour reset, at its own size.
void drawCellAt(const ImageCell* cell, int x, int y, double alpha)
{
    cell->select();
    ImageMap* map = cell->getMap();
    map->resetColour();
    map->drawCell(x, y, 0, 1, static_cast<float>(alpha), false, false);
}

} // namespace

Slider::Slider(int style) : style_(style)
{
    setRelativePositionFlags(false, false);
    setRelativeSizeFlags(false, false);
    setSize(100, 88);

    knob_ = new GraphicButton();
    knob_->setImages(kKnobPicture, kKnobPicture, kKnobPicture, kKnobPicture);
    knob_->setDisabledColour(1, 1, 1, 0.75);
    knob_->setDragCapture(true);
    if (!ImageMaps::findCell(kKnobPicture)) {
        // A knob without a picture would keep a window's default size and cover the
        // track; without a size it leaves the track to work on its own.
        KPTK::logText("Slider: no picture \"%s\" for the knob\n", kKnobPicture);
        knob_->setSize(0, 0);
    } else {
        // Takes its picture's size now, so the first layout already knows the travel.
        knob_->update();
    }
    Window::addChild(knob_);
    knob_->setListener(this);

    leftCell_ = findTrackCell("gui_slider_left");
    middleCell_ = findTrackCell("gui_slider_middle");
    rightCell_ = findTrackCell("gui_slider_right");
}

Slider::~Slider()
{
    delete knob_;
}

void Slider::setValue(double v)
{
    value_ = clampUnit(v);
}

void Slider::setLabels(const std::string& left, const std::string& right)
{
    leftLabel_ = left;
    rightLabel_ = right;
}

void Slider::disable()
{
    enabled_ = false;
}
void Slider::enable()
{
    enabled_ = true;
}

int Slider::getTravel() const
{
    // The negative right inset lets the knob reach past the slider's right edge: a width of 100
    // and a knob 21 wide give 100 + 6 - 21 - 5 = 80.
    return getWidth() - RightInset - knob_->getWidth() - LeftInset;
}

double Slider::valueAtKnobX(double x) const
{
    const int travel = getTravel();
    if (travel <= 0)
        return value_;
    // Reverses the placing in update: with a travel of 80, a left edge at 45 gives (45 - 5) / 80 =
    // 0.5.
    return clampUnit((x - LeftInset) / travel);
}

void Slider::buttonPressed(Window* sender)
{
    if (sender != knob_)
        return;
    // Remembers where inside the knob the pointer took hold. buttonDragged subtracts it, so the
    // knob does not jump to bring its left edge to the pointer.
    grabOffsetX_ = host()->mouseX() - knob_->getScreenLeft();
    // Taken from the knob's position rather than value_, which a press on the track may already
    // have changed since the knob was placed.
    valueAtPress_ = valueAtKnobX(knob_->getX());
}

void Slider::buttonDragged(int x, int y, Window* sender)
{
    if (sender != knob_)
        return;
    // Widened first, because the absolute value of the lowest int does not fit an int.
    if (std::abs(static_cast<long long>(y)) > kDragReach)
        value_ = valueAtPress_;
    else
        value_ = valueAtKnobX(static_cast<double>(x) - grabOffsetX_);
}

// Half the knob's width comes off the pointer's position because valueAtKnobX expects a left edge,
// not a centre.
void Slider::mouseDrag(int x, int y, int held, bool moved)
{
    // The knob's own drag report follows in the window's handling and has the last word.
    if (enabled_)
        value_ = valueAtKnobX(parentToLocalX(x) - knob_->getWidth() / 2);
    Window::mouseDrag(x, y, held, moved);
}

void Slider::update()
{
    knob_->setMarginY(getHeight() / 2 - knob_->getHeight() / 2 + 6);
    if (value_ != reportedValue_) {
        // Noted before the call, so a value the listener sets from inside it still counts as a
        // change and is reported at the next update.
        reportedValue_ = value_;
        if (valueListener_)
            valueListener_->valueChanged(this);
    }
    // Done after the report, so a value the listener has just set is the one placed. A travel of
    // 80 and a value of 0.25 give 20 + 5 = 25; a negative travel counts as 0 and leaves the knob
    // at LeftInset.
    knob_->setMarginX(roundToInt(std::max(0, getTravel()) * value_) + LeftInset);
    if (enabled_ && !knob_->isEnabled())
        knob_->enable();
    else if (!enabled_ && knob_->isEnabled())
        knob_->disable();
    Window::update();
}

void Slider::draw()
{
    const int left = getScreenLeft(), right = getScreenRight();
    // All three pictures share this top, which the right cap's height centres.
    const int y = getScreenTop() + getHeight() / 2 - cellHeight(rightCell_) / 2;
    const double alpha = getEffectiveAlpha() * (enabled_ ? 1.0 : 0.5);
    drawTrack(left, right, y, alpha);
    drawLabels(left, right, y, alpha);
    Window::draw();
}

void Slider::drawTrack(int left, int right, int y, double alpha)
{
    const int leftWidth = cellWidth(leftCell_);
    const int rightWidth = cellWidth(rightCell_);
    if (leftCell_)
        drawCellAt(leftCell_, left, y, alpha);
    const int middleWidth = cellWidth(middleCell_);
    const int from = left + leftWidth, to = right - rightWidth;
    if (middleCell_ && middleWidth > 0 && to > from) {
        ImageMap* map = middleCell_->getMap();
        map->setClipRect(true, from, 0, to, 10000);
        // Rounds up to whole copies and lets the clip trim the last: from 10 to 95 with a picture
        // 20 wide, 85 / 20 + 1 = 5 copies cover 100 pixels.
        const int copies = (to - from) / middleWidth + 1;
        for (int i = 0; i < copies; ++i)
            drawCellAt(middleCell_, from + i * middleWidth, y, alpha);
        // The clip belongs to the map, which the right cap may share, so it is lifted before that
        // cap is drawn.
        map->setClipRect(false, 0, 0, 0, 0);
    }
    if (rightCell_)
        drawCellAt(rightCell_, to, y, alpha);
}

void Slider::drawLabels(int left, int right, int y, double alpha)
{
    Font* font = Fonts::get(kLabelFont);
    if (!font)
        return;
    font->setColour(0, 0, 0, alpha * 0.3);
    const int top = y - font->getLineHeight();
    if (!leftLabel_.empty())
        font->drawText(leftLabel_, left + 3, top);
    if (!rightLabel_.empty())
        font->drawRight(rightLabel_, right - 3, top);
}

} // namespace OGUI
