/*
 * Keeps a vertical scroll offset over content that may be taller than the window, and lays out,
 * draws and drives the scroll bar for it. update works out the view size and the places of track
 * and thumb, in the window's own coordinates, and drawing and mouse handling use those places
 * until the next update. Arrow buttons, wheel, keys, paging and thumb drags all end in setScrollY,
 * the one place that writes the offset, so a subclass that overrides it governs every way of
 * scrolling.
 */
#include "framework/ui/widgets/scrollable.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/event.h"
#include "framework/ui/widgets/graphic_button.h"

#include <algorithm>
#include <climits>

namespace OGUI {

namespace {

constexpr int kKeyUp = 1;
constexpr int kKeyDown = 2;
// How far the pointer may stray sideways from the bar before a thumb drag lets go.
constexpr int kDragReach = 150;
constexpr double kPagingDelay = 0.5;
constexpr double kPagingInterval = 0.1;

const ImageCell* findScrollCell(const char* name)
{
    const ImageCell* cell = ImageMaps::findCell(name);
    if (!cell)
        KPTK::logText("Scrollable: no picture \"%s\" for the scroll bar\n", name);
    return cell;
}

// A missing picture gives a bar of no size rather than a crash.
int cellWidth(const ImageCell* cell)
{
    if (!cell || !cell->getMap())
        return 0;
    cell->select();
    return cell->getMap()->getCellWidth();
}

int cellHeight(const ImageCell* cell)
{
    if (!cell || !cell->getMap())
        return 0;
    cell->select();
    return cell->getMap()->getCellHeight();
}

GraphicButton* makeScrollButton(const char* upName, const char* downName, Listener* listener)
{
    auto* button = new GraphicButton();
    button->setRelativePositionFlags(false, false);
    button->setRelativeSizeFlags(false, false);
    // The up picture also serves for the last two images.
    button->setImages(upName, downName, upName, upName);
    button->setListener(listener);
    // Hidden until the first layout finds the content taller than the view.
    button->setVisible(false);
    return button;
}

} // namespace

Scrollable::Scrollable()
{
    const ImageCell* upCell = findScrollCell("gui_up_scroll_up");
    // Looked up only to log a missing picture; sizes come from the up pictures.
    findScrollCell("gui_up_scroll_down");
    const ImageCell* downCell = findScrollCell("gui_down_scroll_up");
    findScrollCell("gui_down_scroll_down");
    upButtonHeight_ = cellHeight(upCell);
    downButtonHeight_ = cellHeight(downCell);
    barWidth_ = cellWidth(upCell);

    upButton_ = makeScrollButton("gui_up_scroll_up", "gui_up_scroll_down", this);
    downButton_ = makeScrollButton("gui_down_scroll_up", "gui_down_scroll_down", this);
    // Plain children of the window, whatever a subclass makes of addChild.
    Window::addChild(upButton_);
    Window::addChild(downButton_);
}

Scrollable::~Scrollable()
{
    // Deleted here, while the Window part they are children of still exists.
    delete upButton_;
    delete downButton_;
}

void Scrollable::setScrollY(int y)
{
    // Content of 500 in a view of 200 scrolls from 0 to 300, and content that fits stays at 0. The
    // difference is taken in long long because a negative view height could overflow an int.
    const long long most = std::max(0LL, static_cast<long long>(contentHeight_) - viewHeight_);
    scrollY_ = static_cast<int>(std::clamp<long long>(y, 0, std::min<long long>(most, INT_MAX)));
}

void Scrollable::scrollTo(long long y)
{
    // Callers add steps in long long, and the sum is brought back into int range here before the
    // virtual call.
    setScrollY(static_cast<int>(std::clamp<long long>(y, INT_MIN, INT_MAX)));
}

void Scrollable::setArrowKeyScrolling(bool on)
{
    arrowKeyScrolling_ = on;
}
void Scrollable::setWheelScrolling(bool on)
{
    wheelScrolling_ = on;
}

void Scrollable::setBackgroundColour(float r, float g, float b, float a)
{
    backgroundColour_[0] = r;
    backgroundColour_[1] = g;
    backgroundColour_[2] = b;
    backgroundColour_[3] = a;
}

void Scrollable::setContentHeight(int height)
{
    contentHeight_ = height;
}
int Scrollable::getContentHeight() const
{
    return contentHeight_;
}
void Scrollable::scrollToTop()
{
    setScrollY(0);
}

int Scrollable::trackLength() const
{
    return std::max(0, trackBottom_ - trackTop_);
}

void Scrollable::update()
{
    Window::update();
    layoutScrollBars();
}

void Scrollable::layoutScrollBars()
{
    // Counts in every frame, with or without a bar; mouseDrag sets it back to 0 at each repeated
    // page.
    repeatTimer_ += FrameTimer::instance()->delta();
    barShown_ = contentHeight_ > height_;
    viewWidth_ = barShown_ ? width_ - barWidth_ : width_;
    viewHeight_ = height_;
    upButton_->setVisible(barShown_);
    downButton_->setVisible(barShown_);
    if (!barShown_)
        return;

    trackTop_ = upButtonHeight_;
    trackBottom_ = viewHeight_ - downButtonHeight_;
    barLeft_ = viewWidth_;
    barRight_ = width_;
    // With a height of 200, arrows of 20 and content of 800, the track is 160 and the thumb 160 *
    // 200 / 800 = 40 long. At the largest offset, 600, the thumb starts at 20 + 120 = 140 and ends
    // at 180, right at the track's end.
    const double track = trackLength();
    // A window of negative height can show the bar over content of no height.
    const double content = std::max(contentHeight_, 1);
    const int thumbLength = roundToInt(track * viewHeight_ / content);
    thumbTop_ = trackTop_ + roundToInt(track * scrollY_ / content);
    thumbBottom_ = thumbTop_ + thumbLength;
    upButton_->setMargin(viewWidth_, 0);
    downButton_->setMargin(viewWidth_, viewHeight_ - downButtonHeight_);
}

void Scrollable::draw()
{
    // The background goes first and Window::draw last, so the children, arrow buttons included,
    // lie on top of it.
    const int left = getScreenLeft(), top = getScreenTop();
    const double alpha = getEffectiveAlpha();
    ShapeDrawer* shapes = ShapeDrawer::instance();
    if (backgroundColour_[3] > 0.01f)
        shapes->fillRect(left, top, getScreenRight(), getScreenBottom(), backgroundColour_[0], backgroundColour_[1],
                         backgroundColour_[2], backgroundColour_[3] * alpha);
    if (barShown_) {
        shapes->fillRect(left + barLeft_, top + trackTop_, left + barRight_, top + trackBottom_, 0.8, 0.8, 0.8, alpha);
        drawThumb(left + barLeft_, top + thumbTop_, left + barRight_, top + thumbBottom_);
    }
    Window::draw();
}

void Scrollable::drawThumb(int x1, int y1, int x2, int y2)
{
    const double a = getEffectiveAlpha();
    ShapeDrawer* shapes = ShapeDrawer::instance();
    shapes->fillRect(x1, y1, x2, y2, 0.75, 0.75, 0.75, a);
    // Two light lines along the top and left and two dark ones along the bottom and right make the
    // thumb look raised. The dark lines come later and win where the corners meet.
    const double light = 0.9, dark = 0.2;
    shapes->drawLine(x1 + 1, y1 + 1, x2 - 2, y1 + 1, light, light, light, a);
    shapes->drawLine(x1, y1, x2 - 1, y1, light, light, light, a);
    shapes->drawLine(x1 + 1, y1 + 1, x1 + 1, y2 - 2, light, light, light, a);
    shapes->drawLine(x1, y1, x1, y2 - 1, light, light, light, a);
    shapes->drawLine(x1 + 1, y2 - 2, x2 - 2, y2 - 2, dark, dark, dark, a);
    shapes->drawLine(x1, y2 - 1, x2 - 1, y2 - 1, dark, dark, dark, a);
    shapes->drawLine(x2 - 2, y1 + 1, x2 - 2, y2 - 2, dark, dark, dark, a);
    shapes->drawLine(x2 - 1, y1, x2 - 1, y2 - 1, dark, dark, dark, a);
}

void Scrollable::mouseDown(int x, int y, int button)
{
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    // The thumb drag measures from this point, so it is noted before the press is sorted into
    // thumb or track.
    pressY_ = ly;
    if (barShown_ && lx >= barLeft_ && lx < barRight_) {
        // The ranges include their top and leave out their bottom, so a press falls into one zone
        // at most. A press on the track pages once at once and sets a flag for the repeats in
        // mouseDrag.
        if (ly >= thumbTop_ && ly < thumbBottom_) {
            grabScrollY_ = scrollY_;
            thumbDragging_ = true;
        } else if (ly >= trackTop_ && ly < thumbTop_) {
            pagingUp_ = true;
            scrollTo(static_cast<long long>(scrollY_) - viewHeight_);
        } else if (ly >= thumbBottom_ && ly < trackBottom_) {
            pagingDown_ = true;
            scrollTo(static_cast<long long>(scrollY_) + viewHeight_);
        }
    }
    Window::mouseDown(x, y, button);
}

void Scrollable::mouseDrag(int x, int y, int held, bool moved)
{
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    // The offset is worked out from the grab and not from the last event, so rounding does not add
    // up. With a track of 160 for content of 800, 10 pixels of pointer travel scroll by 50. Too
    // far from the bar the view returns to the offset at the grab, but the drag stays on and
    // resumes when the pointer comes back.
    if (thumbDragging_ && barShown_) {
        const int track = trackLength();
        const bool nearBar = lx > barLeft_ - kDragReach && lx < barLeft_ + kDragReach;
        // A track of no length has no thumb travel to follow.
        if (nearBar && track > 0 && contentHeight_ > 0)
            scrollTo(grabScrollY_ +
                     static_cast<long long>(roundToInt((ly - pressY_) / (double(track) / contentHeight_))));
        else
            setScrollY(grabScrollY_);
    }
    // Paging repeats once the button has been held for half a second, then at most every tenth of
    // a second. It pauses when the thumb reaches the pointer, because the tests below compare ly
    // with the thumb's ends.
    const bool repeatDue = getPressTime() > kPagingDelay && repeatTimer_ > kPagingInterval;
    if (pagingUp_ && repeatDue && ly < thumbTop_) {
        repeatTimer_ = 0;
        scrollTo(static_cast<long long>(scrollY_) - viewHeight_);
    } else if (pagingDown_ && repeatDue && ly >= thumbBottom_) {
        repeatTimer_ = 0;
        scrollTo(static_cast<long long>(scrollY_) + viewHeight_);
    }
    Window::mouseDrag(x, y, held, moved);
}

void Scrollable::mouseUp(int x, int y, int button)
{
    // Cleared here and in mouseUpOutside alike, since a release outside the window must also end
    // the drag; otherwise the next press would carry it on.
    thumbDragging_ = pagingUp_ = pagingDown_ = false;
    Window::mouseUp(x, y, button);
}

void Scrollable::mouseUpOutside(int x, int y, int button)
{
    thumbDragging_ = pagingUp_ = pagingDown_ = false;
    Window::mouseUpOutside(x, y, button);
}

void Scrollable::handleEvent(const Event* e)
{
    // The base still gets the null event; only the reads of its fields below are skipped.
    if (!e) {
        Window::handleEvent(e);
        return;
    }
    if (wheelScrolling_ && e->type == EventWheelAway)
        scrollTo(static_cast<long long>(scrollY_) - wheelStep_);
    else if (wheelScrolling_ && e->type == EventWheelToward)
        scrollTo(static_cast<long long>(scrollY_) + wheelStep_);
    else if (arrowKeyScrolling_ && e->type == EventKeyDown && e->key == kKeyUp)
        scrollTo(static_cast<long long>(scrollY_) - keyStep_);
    else if (arrowKeyScrolling_ && e->type == EventKeyDown && e->key == kKeyDown)
        scrollTo(static_cast<long long>(scrollY_) + keyStep_);
    // The base sees the event even when it has just scrolled the view.
    Window::handleEvent(e);
}

void Scrollable::buttonPressed(Window* sender)
{
    onScrollButton(sender);
}
void Scrollable::buttonRepeat(Window* sender)
{
    onScrollButton(sender);
}

void Scrollable::onScrollButton(Window* sender)
{
    // Other senders are ignored, so a subclass can listen to buttons of its own and pass their
    // calls on here.
    if (sender == upButton_)
        scrollTo(static_cast<long long>(scrollY_) - buttonStep_);
    else if (sender == downButton_)
        scrollTo(static_cast<long long>(scrollY_) + buttonStep_);
}

} // namespace OGUI
