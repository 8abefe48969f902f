#pragma once
// Measuring and wrapping 8-bit text with a font's glyph metrics, apart from drawing.
// Bytes below 32 take no room (a line break only ends a line in a paragraph), nor do
// bytes the font has no glyph for. The letter spacing goes between letters, so a
// text's width is its advances plus the spacing once less than it has letters.
//
// Paragraph alignment codes: 0 left, 1 right, 2 centred; 3, 4 and 5 justify every
// wrapped line to both edges and align a paragraph's last line (and a line that
// cannot be stretched) as 0, 1 and 2 do. Any other code aligns left.
#include "platform/ktext_glyphs.h"

#include <cstddef>
#include <vector>

float textWidth(const KTextGlyphs& glyphs, const char* begin, const char* end, float spacing);

// One line of a wrapped paragraph: bytes [begin, end) of the text, the spaces where it
// was wrapped left out.
struct KTextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    int spaces = 0;             // spaces inside the line, which justification widens
    bool endsParagraph = false; // before a line break or at the end of the text
};

// Breaks the text into lines no wider than maxWidth, at spaces where it can and inside
// a word that is wider than the whole line; every line holds at least one byte of such
// a word, so wrapping always ends. An empty text has no line; each line break starts a
// new one, so a text ending in a line break ends with an empty line.
std::vector<KTextLine> wrapText(const KTextGlyphs& glyphs, const char* text, float maxWidth, float spacing);

// Where a line starts between x1 and x2, and what each of its spaces gains.
struct KTextPlacement {
    float x = 0;
    float extraPerSpace = 0;
};
KTextPlacement placeLine(const KTextLine& line, float x1, float x2, int alignment);
