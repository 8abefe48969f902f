#include "framework/ui/widgets/text_box.h"

#include "backend/kwindow_sdl.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/font.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace OGUI {

namespace {

int clampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Cuts the renderer's drawing to a rectangle of window pixels for its lifetime,
// within any cut already in force, and puts the earlier one back. Text has no clip
// of its own, so this is what keeps a scrolled text inside its box. A rotated view
// has no rectangle to cut to and is left as it is.
class RendererClip {
public:
    RendererClip(int left, int top, int right, int bottom)
    {
        KWindowSDL* window = KWindowSDL::current;
        if (!window || !window->getRenderer())
            return;
        const KWindowSDL::WorldTransform& t = window->worldTransform();
        if (t.b != 0.0f || t.c != 0.0f)
            return;
        renderer_ = window->getRenderer();
        hadClip_ = SDL_RenderIsClipEnabled(renderer_);
        SDL_RenderGetClipRect(renderer_, &previous_);
        float x1, y1, x2, y2;
        t.apply(static_cast<float>(left), static_cast<float>(top), x1, y1);
        t.apply(static_cast<float>(right), static_cast<float>(bottom), x2, y2);
        SDL_Rect wanted;
        wanted.x = static_cast<int>(std::lround(std::min(x1, x2)));
        wanted.y = static_cast<int>(std::lround(std::min(y1, y2)));
        wanted.w = static_cast<int>(std::lround(std::max(x1, x2))) - wanted.x;
        wanted.h = static_cast<int>(std::lround(std::max(y1, y2))) - wanted.y;
        SDL_Rect clip = wanted;
        if (hadClip_ && !SDL_IntersectRect(&wanted, &previous_, &clip))
            clip = SDL_Rect{0, 0, 0, 0};
        // An empty rectangle would switch clipping off instead of hiding everything.
        empty_ = clip.w <= 0 || clip.h <= 0;
        if (!empty_)
            SDL_RenderSetClipRect(renderer_, &clip);
    }
    ~RendererClip()
    {
        if (renderer_ && !empty_)
            SDL_RenderSetClipRect(renderer_, hadClip_ ? &previous_ : nullptr);
    }
    RendererClip(const RendererClip&) = delete;
    RendererClip& operator=(const RendererClip&) = delete;

    // Nothing drawn now would be seen.
    bool hidesEverything() const { return renderer_ && empty_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    bool hadClip_ = false;
    bool empty_ = false;
    SDL_Rect previous_{0, 0, 0, 0};
};

} // namespace

TextBox::TextBox(int horizontalAlignment, int verticalAlignment)
    : horizontalAlignment_(horizontalAlignment), verticalAlignment_(verticalAlignment)
{
    // A scroll step is one line.
    keyStep_ = buttonStep_ = getLineHeight();
}

TextBox::~TextBox() = default;

void TextBox::setText(const std::string& text)
{
    text_ = text;
    textChanged_ = true;
}

std::string TextBox::getText() const
{
    return text_;
}

void TextBox::setLineSpacing(int spacing)
{
    lineSpacing_ = spacing;
}

int TextBox::getLineHeight() const
{
    const Font* font = getFont();
    return font ? std::max(1, font->getLineHeight()) : 1;
}

int TextBox::getParagraphAlignment() const
{
    switch (horizontalAlignment_) {
    case Anchor::Right:
        return 1;
    case Anchor::Centre:
        return 2;
    default:
        return 0;
    }
}

float TextBox::getParagraphLineHeight() const
{
    return static_cast<float>(getLineHeight() + lineSpacing_);
}

int TextBox::measureAt(int width) const
{
    const Font* font = getFont();
    if (!font || text_.empty())
        return 0;
    const int left = getScreenLeft();
    return font->getParagraphHeight(text_, left, left + width, getScreenTop(), getParagraphAlignment(), letterSpacing_,
                                    getParagraphLineHeight());
}

void TextBox::measure()
{
    wrapWidth_ = width_;
    contentHeight_ = measureAt(wrapWidth_);
    // The bar will be shown; wrapped to the view beside it, the text can only grow
    // taller, so the bar stays.
    if (contentHeight_ > height_ && barWidth_ > 0) {
        wrapWidth_ = std::max(0, width_ - barWidth_);
        contentHeight_ = measureAt(wrapWidth_);
    }
}

void TextBox::setScrollY(int y)
{
    const int h = getLineHeight();
    Scrollable::setScrollY(clampToInt(static_cast<long long>(roundToInt(static_cast<double>(y) / h)) * h));
}

void TextBox::update()
{
    Window::update();
    textChanged_ = false;
    // The font may have changed since the last step; a step of one old line could
    // round to no move at all against the new line height.
    keyStep_ = buttonStep_ = getLineHeight();
    measure();
    // A shorter text must not stay scrolled past its end, as it would be drawn there.
    Scrollable::setScrollY(scrollY_);
    layoutScrollBars();
}

int TextBox::getTextTop() const
{
    const int top = getScreenTop();
    // Only a text that fits is centred; a taller one starts at the top, so scrolling
    // reaches all of it.
    if (verticalAlignment_ == Anchor::Centre && contentHeight_ <= height_)
        return top + (height_ - contentHeight_) / 2;
    return top - scrollY_;
}

void TextBox::draw()
{
    Scrollable::draw();
    Font* font = getFont();
    if (!font || text_.empty())
        return;
    const int left = getScreenLeft(), top = getScreenTop();
    const RendererClip clip(left, top, left + viewWidth_, top + viewHeight_);
    if (clip.hidesEverything())
        return;
    font->setColour(textColour_[0], textColour_[1], textColour_[2], textColour_[3] * getEffectiveAlpha());
    font->drawParagraph(text_, left, left + wrapWidth_, getTextTop(), getParagraphAlignment(), letterSpacing_,
                        getParagraphLineHeight());
}

} // namespace OGUI
