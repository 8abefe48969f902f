#pragma once
// A font face rendered at one pixel height: every byte's glyph metrics and the glyph
// coverage packed onto square pages, ready to become pictures. Bytes are Latin-1: a
// byte shows the font's character whose code point is the byte's value.
#include <array>
#include <cstdint>
#include <vector>

struct FT_FaceRec_;

struct KTextGlyph {
    bool present = false;                            // the font has a glyph for this byte; others are skipped entirely
    int advance = 0;                                 // how far the pen moves on, in pixels
    int page = -1;                                   // -1: nothing to draw (a space, an empty glyph)
    int pageX = 0, pageY = 0, width = 0, height = 0; // the coverage on its page
    int left = 0;                                    // from the pen to the coverage's left edge
    int top = 0;                                     // from the baseline up to the coverage's top edge
};

using KTextGlyphs = std::array<KTextGlyph, 256>;

// Pixels of one page: white colour bytes with the coverage as the top (alpha) byte,
// rows top down, size x size.
struct KTextPage {
    int size = 0;
    std::vector<uint32_t> pixels;
};

struct KTextGlyphSet {
    int pixelHeight = 0;
    int ascent = 0;     // the baseline's distance below the top of a line
    int lineHeight = 0; // every Latin-1 glyph's coverage fits in one line
    KTextGlyphs glyphs{};
    std::vector<KTextPage> pages;
};

// Every glyph is padded by one empty pixel on each side, so a source rectangle widened
// by one pixel to the right and bottom, or sampled with linear filtering, never picks
// up a neighbour.
constexpr int kGlyphPadding = 1;

// Renders bytes 32 to 255 of the face at the pixel height (the em size).
KTextGlyphSet rasteriseGlyphs(FT_FaceRec_* face, int pixelHeight);
