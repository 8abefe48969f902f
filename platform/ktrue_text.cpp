/*
 * Turns 8-bit strings into blits from glyph pages. The left, right, centred and paragraph calls
 * work out where a line starts and all draw through drawRun, which has ensurePictures turn the
 * pages into pictures; measuring needs only glyphs(). Glyphs and pictures are built on demand and
 * kept until the pixel height changes, which drops both. Without a face the measures are 0 and
 * drawing returns early.
 */
#include "platform/ktrue_text.h"

#include "platform/kgraphic.h"
#include "platform/ktext_engine.h"
#include "platform/ktext_layout.h"
#include "platform/ktext_log.h"
#include "platform/ktrue_text_face.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

// Halves go up for either sign: 2.5 gives 3 and -2.5 gives -2, so moving text by whole pixels
// leaves the gaps between glyphs unchanged.
float pixelRound(float value)
{
    return std::floor(value + 0.5f);
}

} // namespace

KTrueText::KTrueText(const char* fontPath) : face_(KTextFace::open(fontPath))
{
}

// Defined here, where the face and picture classes are complete, because the unique_ptr members
// must delete them.
KTrueText::~KTrueText() = default;

void KTrueText::setPixelHeight(int pixels)
{
    const int clamped = std::clamp(pixels, 1, kMaxPixelHeight);
    if (clamped != pixels)
        ktextLog("Text engine: pixel height %d is out of range, using %d\n", pixels, clamped);
    // The clamped height is compared, so asking for 600 while at 512 logs the line but keeps the
    // glyphs.
    if (clamped == pixelHeight_)
        return;
    pixelHeight_ = clamped;
    // Both must go together: drawRun indexes the pictures with page numbers from the glyph set,
    // and ensurePictures makes no new ones while old ones remain.
    glyphsBuilt_ = false;
    pictures_.clear();
}

void KTrueText::setColor(float r, float g, float b, float a)
{
    red_ = r;
    green_ = g;
    blue_ = b;
    alpha_ = a;
}

void KTrueText::setAlphaMode(int mode)
{
    alphaMode_ = mode;
}

void KTrueText::setLinearFiltering(bool on)
{
    linearFiltering_ = on;
    for (const auto& picture : pictures_)
        picture->setLinearFiltering(on);
}

const KTextGlyphSet& KTrueText::glyphs()
{
    if (!glyphsBuilt_) {
        glyphs_ = face_ ? rasteriseGlyphs(face_->get(), pixelHeight_) : KTextGlyphSet{};
        glyphsBuilt_ = true;
    }
    return glyphs_;
}

int KTrueText::pageCount()
{
    return static_cast<int>(glyphs().pages.size());
}

int KTrueText::getLineHeight()
{
    return face_ ? glyphs().lineHeight : 0;
}

float KTrueText::getStringWidth(const char* text, float letterSpacing, float scale)
{
    if (!face_)
        return 0;
    text = orEmpty(text);
    return textWidth(glyphs().glyphs, text, text + std::strlen(text), letterSpacing) * scale;
}

// The pages become pictures at the first draw, when a window exists to hold them; a
// failure is logged once and tried again at the next draw.
bool KTrueText::ensurePictures()
{
    glyphs();
    if (!pictures_.empty() || glyphs_.pages.empty())
        return !pictures_.empty();
    // Collected aside so that a failure on a later page leaves pictures_ empty and the next draw
    // starts over, instead of finding a partial set.
    std::vector<std::unique_ptr<KGraphic>> made;
    for (const KTextPage& page : glyphs_.pages) {
        std::unique_ptr<KGraphic> picture(KTextEngine::newPicture());
        if (!picture || !picture->makePictureFromArray(page.pixels.data(), page.size, page.size, false, false)) {
            if (!pictureFailureLogged_)
                ktextLog("Text engine: no picture for a glyph page; text is not drawn\n");
            pictureFailureLogged_ = true;
            return false;
        }
        picture->setLinearFiltering(linearFiltering_);
        made.push_back(std::move(picture));
    }
    pictures_ = std::move(made);
    // The pages themselves stay for pageCount; swapping with an empty vector releases the memory,
    // which clear() would keep.
    for (KTextPage& page : glyphs_.pages)
        std::vector<uint32_t>().swap(page.pixels); // the pictures hold them now
    return true;
}

void KTrueText::drawRun(const char* begin, const char* end, float x, float y, float spacing, float extraPerSpace)
{
    if (!face_ || alpha_ <= 0 || !ensurePictures())
        return;
    for (const auto& picture : pictures_) {
        picture->setAlphaMode(alphaMode_);
        // The text's alpha goes to the blit call below, hence the fixed 1 here.
        picture->setBlitColor(red_, green_, blue_, 1.0f);
    }
    const KTextGlyphSet& set = glyphs();
    const float baseline = pixelRound(y) + static_cast<float>(set.ascent);
    float pen = x;
    // The pen keeps its fraction and only the drawn position is rounded, so errors do not add up:
    // from 0, with advance 8 and spacing 0.5, the pen stands at 0, 8.5 and 17 and glyphs are
    // placed from 0, 9 and 17.
    for (const char* p = begin; p < end && *p; ++p) {
        // Plain char may be negative for bytes above 127 and would then index before the start of
        // the table.
        const auto byte = static_cast<unsigned char>(*p);
        const KTextGlyph& glyph = set.glyphs[byte];
        if (byte < 32 || !glyph.present)
            continue;
        if (glyph.page >= 0) {
            const float sx = static_cast<float>(glyph.pageX), sy = static_cast<float>(glyph.pageY);
            pictures_[glyph.page]->blitAlphaRectFxF(sx, sy, sx + glyph.width + 1, sy + glyph.height + 1,
                                                    pixelRound(pen) + glyph.left, baseline - glyph.top, 0, 1.0f, alpha_,
                                                    false, false, 0, 0);
        }
        pen += static_cast<float>(glyph.advance) + spacing + (byte == ' ' ? extraPerSpace : 0.0f);
    }
}

void KTrueText::drawLeft(const char* text, float x, float y, float letterSpacing)
{
    text = orEmpty(text);
    drawRun(text, text + std::strlen(text), x, y, letterSpacing, 0);
}

void KTrueText::drawRight(const char* text, float x, float y, float letterSpacing)
{
    drawLeft(text, x - getStringWidth(text, letterSpacing), y, letterSpacing);
}

void KTrueText::drawCentered(const char* text, float x1, float x2, float y, float letterSpacing)
{
    // Floored to a whole pixel: between 0 and 101 a width of 50 gives 25.5, so the text starts at
    // 25.
    drawLeft(text, std::floor((x1 + x2 - getStringWidth(text, letterSpacing)) * 0.5f), y, letterSpacing);
}

float KTrueText::resolvedLineHeight(float lineHeight)
{
    // Zero is kept as given, which puts a paragraph's lines all at the same y.
    return lineHeight < 0 ? static_cast<float>(getLineHeight()) : lineHeight;
}

void KTrueText::drawParagraph(const char* text, float x1, float x2, float y, int alignment, float letterSpacing,
                              float lineHeight)
{
    if (!face_)
        return;
    text = orEmpty(text);
    const float step = resolvedLineHeight(lineHeight);
    const std::vector<KTextLine> lines = wrapText(glyphs().glyphs, text, x2 - x1, letterSpacing);
    for (size_t i = 0; i < lines.size(); ++i) {
        const KTextPlacement place = placeLine(lines[i], x1, x2, alignment);
        drawRun(text + lines[i].begin, text + lines[i].end, place.x, y + step * static_cast<float>(i), letterSpacing,
                place.extraPerSpace);
    }
}

float KTrueText::getParagraphHeight(const char* text, float x1, float x2, float y, int alignment, float letterSpacing,
                                    float lineHeight)
{
    if (!face_)
        return 0;
    const size_t lines = wrapText(glyphs().glyphs, orEmpty(text), x2 - x1, letterSpacing).size();
    return static_cast<float>(lines) * resolvedLineHeight(lineHeight);
}
