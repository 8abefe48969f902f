#pragma once
// The engine's text class: one font file at one pixel height, drawn from glyph pages
// (pictures made through the text engine's picture factory) in the current colour.
// Text is 8-bit: bytes 32 to 255 are Latin-1, so a byte shows the character whose
// code point is the byte's value; bytes below 32 draw nothing and take no room. A font file that is missing or
// unreadable still gives a text object: it draws nothing and measures 0.
//
// y is always the top of a line; the baseline lies the font's ascent below it.
// Paragraph alignment codes are those of platform/ktext_layout.h: 0 left, 1 right,
// 2 centred, 3 to 5 justified with the last line aligned as 0 to 2.
#include "platform/ktext_glyphs.h"

#include <memory>
#include <vector>

class KGraphic;
class KTextFace;

class KTrueText {
public:
    // The pixel height a text object has until setPixelHeight.
    static constexpr int kDefaultPixelHeight = 16;
    // Larger requests are cut to this, smaller ones raised to 1.
    static constexpr int kMaxPixelHeight = 512;

    explicit KTrueText(const char* fontPath);
    ~KTrueText();
    KTrueText(const KTrueText&) = delete;
    KTrueText& operator=(const KTrueText&) = delete;

    bool isLoaded() const { return face_ != nullptr; }

    // The em size in pixels; a new size rebuilds the glyph pages.
    void setPixelHeight(int pixels);
    int getPixelHeight() const { return pixelHeight_; }
    // Components 0..1; the alpha multiplies every glyph's coverage.
    void setColor(float r, float g, float b, float a);
    // The engine's alpha modes: 0 additive, 1 alpha blending (the default).
    void setAlphaMode(int mode);
    void setLinearFiltering(bool on);

    // The distance between two lines' tops in which every glyph fits.
    int getLineHeight();
    float getStringWidth(const char* text, float letterSpacing = 0, float scale = 1.0f);

    void drawLeft(const char* text, float x, float y, float letterSpacing = 0);
    // Ends at x.
    void drawRight(const char* text, float x, float y, float letterSpacing = 0);
    void drawCentered(const char* text, float x1, float x2, float y, float letterSpacing = 0);

    // Wrapped between x1 and x2 from y; a negative line height means getLineHeight().
    void drawParagraph(const char* text, float x1, float x2, float y, int alignment, float letterSpacing = 0,
                       float lineHeight = -1);
    // Lines times line height: what drawParagraph takes up below y.
    float getParagraphHeight(const char* text, float x1, float x2, float y, int alignment, float letterSpacing = 0,
                             float lineHeight = -1);

    // The glyph pages of the current size; they become pictures at the first draw.
    int pageCount();

private:
    const KTextGlyphSet& glyphs();
    bool ensurePictures();
    void drawRun(const char* begin, const char* end, float x, float y, float spacing, float extraPerSpace);
    float resolvedLineHeight(float lineHeight);

    std::unique_ptr<KTextFace> face_;
    int pixelHeight_ = kDefaultPixelHeight;
    bool glyphsBuilt_ = false;
    KTextGlyphSet glyphs_;
    std::vector<std::unique_ptr<KGraphic>> pictures_;
    bool pictureFailureLogged_ = false;
    float red_ = 1, green_ = 1, blue_ = 1, alpha_ = 1;
    int alphaMode_ = 1;
    bool linearFiltering_ = true;
};
