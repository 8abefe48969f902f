/*
 * A single-line text field that edits a string by characters and arrow keys and draws it with a
 * blinking caret. Text enters through setText, which cuts it to the limits, or through
 * handleEvent, which rejects a character that would break them and tells the listener when the
 * text changed. The caret is a byte offset into text_ that may be out of date after setText, so
 * readers go through getCaret, which clamps it. Focus and update together decide whether the caret
 * shows.
 */
#include "framework/ui/widgets/text_input.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/font.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/event.h"
#include "framework/ui/listener.h"
#include "framework/ui/window_host.h"

#include <algorithm>

namespace OGUI {

namespace {

constexpr int kKeyLeft = 0;
constexpr int kKeyRight = 3;
constexpr char kBackspace = 8; // delete arrives as backspace too
constexpr double kBlinkHalfPeriod = 0.5;
constexpr unsigned char kContinuationMask = 0xc0;
constexpr unsigned char kContinuationBits = 0x80;

bool isAsciiAlphanumericOrSpace(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

bool isPrintableAscii(unsigned char c)
{
    return c >= 32 && c <= 126;
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & kContinuationMask) == kContinuationBits;
}

} // namespace

TextInput::TextInput()
{
    Window::setRelativeSizeFlags(false, false);
}

TextInput::~TextInput() = default;

int TextInput::textWidth(const std::string& s) const
{
    const Font* font = getFont();
    return font ? font->getTextWidth(s) : 0;
}

bool TextInput::fits(const std::string& s) const
{
    // The inset is kept free on both sides. Without a font every text measures 0.
    return textWidth(s) <= getWidth() - 2 * insetX_;
}

std::string TextInput::fittingPrefix(std::string s) const
{
    // The test for empty is what ends the loop in a field narrower than its two insets, where even
    // an empty text does not fit.
    while (!s.empty() && !fits(s))
        s.pop_back();
    return s;
}

std::string TextInput::withinByteLimit(std::string s) const
{
    if (s.size() <= maxBytes_)
        return s;
    // Steps back to the start of a UTF-8 character so that none is split: with a limit of 4, three
    // ASCII letters and a two-byte character make 5 bytes, s[4] is a continuation byte, and the
    // cut moves to 3.
    std::size_t cut = maxBytes_;
    while (cut > 0 && isContinuation(s[cut]))
        --cut;
    s.resize(cut);
    return s;
}

bool TextInput::setText(const std::string& s)
{
    // The byte limit goes first, leaving less text to measure. The listener is not told, and the
    // result is true only when nothing was cut off.
    text_ = fittingPrefix(withinByteLimit(s));
    return text_.size() == s.size();
}

std::string TextInput::getText() const
{
    return text_;
}

void TextInput::moveCaretToEnd()
{
    caret_ = static_cast<int>(text_.size());
}

int TextInput::getCaret() const
{
    return std::clamp(caret_, 0, static_cast<int>(text_.size()));
}

void TextInput::showGamepadKeyboard()
{
    WindowHost* h = host();
    if (!h->isGamepadTextInputShown())
        h->showGamepadTextInput(getScreenLeft(), getScreenTop(), getWidth(), getHeight());
}

void TextInput::setRelativeSizeFlags(bool width, bool height)
{
    // The height flag is dropped because update sets the height from the font.
    Window::setRelativeSizeFlags(width, false);
}

void TextInput::update()
{
    const Font* font = getFont();
    setHeight((font ? font->getLineHeight() : 0) + 2 * insetY_);
    if (hasFocus()) {
        blinkTimer_ += FrameTimer::instance()->delta();
        if (blinkTimer_ > kBlinkHalfPeriod) {
            caretVisible_ = !caretVisible_;
            // Restarts from zero instead of keeping the excess, so one long frame toggles the
            // caret once.
            blinkTimer_ = 0;
        }
    } else {
        caretVisible_ = false;
        blinkTimer_ = 0;
    }
    Window::update();
}

void TextInput::onFocusGained()
{
    // Shows the caret at once instead of after the first half period.
    caretVisible_ = true;
    blinkTimer_ = 0;
    Window::onFocusGained();
}

void TextInput::onFocusLost()
{
    caretVisible_ = false;
    Window::onFocusLost();
}

void TextInput::handleEvent(const Event* e)
{
    if (e) {
        // Comparing with a copy means that caret moves, rejected characters and a backspace at the
        // start are not reported.
        const std::string before = text_;
        if (e->type == EventCharacter)
            typeCharacter(e->character);
        else if (e->type == EventKeyDown)
            moveCaret(e->key);
        if (text_ != before && textListener_)
            textListener_->textChanged(this);
    }
    Window::handleEvent(e);
}

void TextInput::typeCharacter(char c)
{
    // Brought into range first, as the erase and insert below need a position within the text.
    caret_ = getCaret();
    const auto code = static_cast<unsigned char>(c);
    // Handled ahead of the character filters, both of which would reject code 8.
    if (c == kBackspace) {
        if (caret_ > 0) {
            text_.erase(static_cast<size_t>(caret_ - 1), 1);
            --caret_;
        }
        return;
    }
    const bool accepted = alphanumericOnly_ ? isAsciiAlphanumericOrSpace(code) : isPrintableAscii(code);
    if (!accepted)
        return;
    // Both limits are tested on a copy, so a refused character leaves the text and caret
    // untouched.
    std::string candidate = text_;
    candidate.insert(static_cast<size_t>(caret_), 1, c);
    // A full field ignores further characters.
    if (candidate.size() > maxBytes_ || !fits(candidate))
        return;
    text_ = std::move(candidate);
    ++caret_;
}

void TextInput::moveCaret(int key)
{
    caret_ = getCaret();
    if (key == kKeyLeft && caret_ > 0)
        --caret_;
    else if (key == kKeyRight && caret_ < static_cast<int>(text_.size()))
        ++caret_;
}

int TextInput::caretAt(int x) const
{
    int previous = 0;
    for (size_t i = 1; i <= text_.size(); ++i) {
        // Measures the whole prefix, as draw does when it places the caret. With an inset of 4 and
        // letters 10 wide, the first boundary is 4 + 10 - 5 = 9: x = 8 gives 0 and x = 9 gives 1.
        const int width = textWidth(text_.substr(0, i));
        // The middle of character i decides on which side of it the caret goes.
        if (x < insetX_ + width - (width - previous) / 2)
            return static_cast<int>(i) - 1;
        previous = width;
    }
    return static_cast<int>(text_.size());
}

void TextInput::mouseDown(int x, int y, int button)
{
    // The press arrives in the parent's pixels, while caretAt works in the field's own.
    caret_ = caretAt(parentToLocalX(x));
    Window::mouseDown(x, y, button);
}

void TextInput::showTextCursor()
{
    host()->setCursorKind(MouseCursor::Caret);
}

void TextInput::mouseMove(int x, int y, int held, bool moved)
{
    showTextCursor();
    Window::mouseMove(x, y, held, moved);
}

void TextInput::mouseDrag(int x, int y, int held, bool moved)
{
    showTextCursor();
    Window::mouseDrag(x, y, held, moved);
}

void TextInput::draw()
{
    const int left = getScreenLeft(), top = getScreenTop();
    const int right = getScreenRight(), bottom = getScreenBottom();
    const double alpha = getEffectiveAlpha();
    ShapeDrawer* shapes = ShapeDrawer::instance();
    shapes->fillRect(left, top, right, bottom, 0.8, 0.8, 0.8, alpha);
    shapes->drawRect(left, top, right, bottom, 1, 1, 1, alpha);

    // A field narrowed after the text was typed shows what still fits.
    const std::string shown = fittingPrefix(text_);
    if (Font* font = getFont()) {
        font->setColour(0, 0, 0, alpha);
        font->drawText(shown, left + insetX_, top + insetY_);
    }
    if (caretVisible_) {
        // Limited to the shown part, so a caret in the hidden tail is drawn at the end of the
        // visible text.
        const size_t before = std::min(static_cast<size_t>(getCaret()), shown.size());
        const int x = left + insetX_ + textWidth(shown.substr(0, before));
        shapes->drawLine(x, top + insetY_ + 2, x, bottom - insetY_ - 2, 0, 0, 0, alpha);
    }
    Window::draw();
}

} // namespace OGUI
