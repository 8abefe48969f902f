/*
 * Measures, wraps and aligns 8-bit text from glyph advances alone. wrapText splits the text at
 * line breaks, then fills each line word by word, measuring every candidate with textWidth, and
 * returns byte ranges into the caller's text. placeLine takes one such line and derives its start
 * and any stretch from its width, space count and paragraph end.
 */
#include "platform/ktext_layout.h"

#include <cmath>
#include <cstring>

namespace {

bool takesRoom(const KTextGlyphs& glyphs, unsigned char byte)
{
    return byte >= 32 && glyphs[byte].present;
}

class Wrapper {
public:
    Wrapper(const KTextGlyphs& glyphs, const char* text, float maxWidth, float spacing)
        : glyphs_(glyphs), text_(text), maxWidth_(maxWidth), spacing_(spacing)
    {
    }

    std::vector<KTextLine> run()
    {
        const size_t length = std::strlen(text_);
        if (length == 0)
            return {};
        size_t start = 0;
        while (true) {
            const char* stop = std::strchr(text_ + start, '\n');
            const size_t end = stop ? static_cast<size_t>(stop - text_) : length;
            wrapHardLine(start, end);
            if (!stop)
                break;
            // A break as the last byte leaves start at length, and one more pass adds the empty
            // line: "a" and a break give two lines.
            start = end + 1;
        }
        return std::move(lines_);
    }

private:
    float width(size_t begin, size_t end) const { return textWidth(glyphs_, text_ + begin, text_ + end, spacing_); }
    bool fits(size_t begin, size_t end) const { return width(begin, end) <= maxWidth_; }

    void wrapHardLine(size_t start, size_t end)
    {
        // Runs once even for an empty range, so that blank lines are kept.
        do {
            size_t lineEnd = start;
            for (size_t p = start; p < end;) {
                size_t word = p;
                while (word < end && text_[word] == ' ')
                    ++word;
                if (word == end)
                    break;
                size_t wordEnd = word;
                while (wordEnd < end && text_[wordEnd] != ' ')
                    ++wordEnd;
                // Measured from the line's start, spaces included. With 10-pixel glyphs, no
                // spacing and a maxWidth of 50, "ab cd ef" accepts "ab cd" at 50, rejects the
                // whole at 80 and leaves "ef" for the next line.
                if (fits(start, wordEnd)) {
                    lineEnd = p = wordEnd;
                    continue;
                }
                if (lineEnd == start)
                    lineEnd = longestFittingPrefix(start, wordEnd);
                break;
            }
            // Spaces at the break belong to neither line. When only spaces remain, this line ends
            // the paragraph.
            size_t next = lineEnd;
            while (next < end && text_[next] == ' ')
                ++next;
            addLine(start, lineEnd, next >= end);
            start = next;
        } while (start < end);
    }

    // A word wider than the line is cut where it stops fitting, after one byte at least.
    size_t longestFittingPrefix(size_t start, size_t wordEnd) const
    {
        // At 10 pixels a letter, no spacing and a maxWidth of 35, "abcdef" is cut after 3 bytes.
        // With a maxWidth of 5 it is still cut after 1, so wrapHardLine moves on.
        size_t cut = start + 1;
        while (cut < wordEnd && fits(start, cut + 1))
            ++cut;
        return cut;
    }

    void addLine(size_t begin, size_t end, bool endsParagraph)
    {
        KTextLine line;
        line.begin = begin;
        line.end = end;
        line.width = width(begin, end);
        // A space the font has no glyph for takes no room and cannot be widened, so it is not
        // counted.
        for (size_t i = begin; i < end; ++i)
            line.spaces += text_[i] == ' ' && takesRoom(glyphs_, ' ') ? 1 : 0;
        line.endsParagraph = endsParagraph;
        lines_.push_back(line);
    }

    const KTextGlyphs& glyphs_;
    const char* text_;
    float maxWidth_;
    float spacing_;
    std::vector<KTextLine> lines_;
};

} // namespace

float textWidth(const KTextGlyphs& glyphs, const char* begin, const char* end, float spacing)
{
    float width = 0;
    int letters = 0;
    for (const char* p = begin; p < end && *p; ++p) {
        // char may be signed, and a byte such as 0xE9 would then index before the array.
        const auto byte = static_cast<unsigned char>(*p);
        if (!takesRoom(glyphs, byte))
            continue;
        width += static_cast<float>(glyphs[byte].advance);
        ++letters;
    }
    // Advances of 5, 6 and 7 with a spacing of 2 give 18 + 2 * 2 = 22. Without letters there is no
    // gap to add.
    return letters > 0 ? width + spacing * static_cast<float>(letters - 1) : 0.0f;
}

std::vector<KTextLine> wrapText(const KTextGlyphs& glyphs, const char* text, float maxWidth, float spacing)
{
    if (!text)
        return {};
    return Wrapper(glyphs, text, maxWidth, spacing).run();
}

KTextPlacement placeLine(const KTextLine& line, float x1, float x2, int alignment)
{
    if (alignment < 0 || alignment > 5)
        alignment = 0;
    const float slack = (x2 - x1) - line.width;
    KTextPlacement placement;
    if (alignment >= 3) {
        if (!line.endsParagraph && line.spaces > 0 && slack > 0) {
            placement.x = x1;
            placement.extraPerSpace = slack / static_cast<float>(line.spaces);
            return placement;
        }
        alignment -= 3;
    }
    if (alignment == 1)
        placement.x = x2 - line.width;
    else if (alignment == 2)
        placement.x = x1 + std::floor(slack * 0.5f);
    else
        placement.x = x1;
    return placement;
}
