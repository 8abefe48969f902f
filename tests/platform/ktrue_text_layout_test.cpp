// Measuring and wrapping with made-up metrics: every letter 10 pixels, a space 5.
#include "platform/ktext_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bytes not set here keep the defaults of the table, and the tests use them as bytes without a
// glyph: control codes and those from 0x80 up.
KTextGlyphs testGlyphs()
{
    KTextGlyphs glyphs{};
    for (int byte = 'a'; byte <= 'z'; ++byte)
        glyphs[byte] = {true, 10};
    glyphs[' '] = {true, 5};
    return glyphs;
}

float width(const std::string& text, float spacing = 0)
{
    return textWidth(testGlyphs(), text.data(), text.data() + text.size(), spacing);
}

// Turns each line's offsets back into text. A line covers begin up to but not including end, so
// spaces or newlines dropped at a break are missing from the strings returned here.
std::vector<std::string> wrapped(const std::string& text, float maxWidth, float spacing = 0)
{
    std::vector<std::string> out;
    for (const KTextLine& line : wrapText(testGlyphs(), text.c_str(), maxWidth, spacing))
        out.push_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(KTrueTextLayout, WidthCountsLettersAndSpacingBetweenThem)
{
    // The expected width is the sum of the glyphs plus one spacing per gap: "a b" at spacing 1 is
    // 10 + 5 + 10 and two gaps, 27. A lone letter has no gap, so it stays 10 at spacing 3. The
    // last literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    struct Case {
        std::string text;
        float spacing;
        float expected;
    } cases[] = {
        {"", 0, 0},
        {"", 3, 0},
        {"a", 3, 10},
        {"ab", 0, 20},
        {"ab", 2, 22},
        {"a b", 1, 27},
        {"a\x01\nb", 2, 22}, // control bytes take no room and get no spacing
        {"a\x80\xff"
         "b",
         2, 22}, // nor do bytes the font has no glyph for
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(width(c.text, c.spacing), c.expected) << '"' << c.text << "\" spacing " << c.spacing;
}

TEST(KTrueTextLayout, WrapsAtSpacesAndInsideWordsTooLongForTheLine)
{
    // Three letters take 30 of 35 pixels and a fourth would need 40, hence "aaa". In "aa aaaaa"
    // the piece "aa a" would fit at exactly 35, but the break goes to the space first and the long
    // word is cut on its own lines. Empty text gives no line, while a newline always opens another
    // one, even an empty one.
    struct Case {
        std::string text;
        float maxWidth;
        Lines expected;
    } cases[] = {
        {"", 100, {}},
        {"aa bb", 45, {"aa bb"}}, // exactly fits
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa   bb", 25, {"aa", "bb"}}, // the spaces at a break are dropped
        {"  aa bb", 100, {"  aa bb"}}, // an indent is kept
        {"aaaaaaa", 35, {"aaa", "aaa", "a"}},
        {"aa aaaaa", 35, {"aa", "aaa", "aa"}},
        {"ab", 0, {"a", "b"}}, // no room at all still makes progress
        {"ab", -20, {"a", "b"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\n", 100, {"a", ""}},
        {"\n\n", 100, {"", "", ""}},
        {"aa bb\ncc dd ee", 50, {"aa bb", "cc dd", "ee"}},
        {"a \n b", 100, {"a", " b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapped(c.text, c.maxWidth), c.expected) << '"' << c.text << "\" in " << c.maxWidth;
}

TEST(KTrueTextLayout, LetterSpacingCountsWhenWrapping)
{
    // Five characters have four gaps, so spacing 1 makes 45 into 49 and the line no longer fits.
    EXPECT_EQ(wrapped("aa bb", 45, 0), (Lines{"aa bb"}));
    EXPECT_EQ(wrapped("aa bb", 45, 1), (Lines{"aa", "bb"}));
}

TEST(KTrueTextLayout, LinesKnowTheirWidthSpacesAndParagraphEnds)
{
    // The lines are "aa bb", "cc" and "dd", ended by a wrap, a newline and the end of the text.
    // The space dropped at the wrap counts neither in the width nor in the number of spaces.
    const std::vector<KTextLine> lines = wrapText(testGlyphs(), "aa bb cc\ndd", 50, 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].width, 45);
    EXPECT_EQ(lines[0].spaces, 1);
    EXPECT_FALSE(lines[0].endsParagraph);
    EXPECT_TRUE(lines[1].endsParagraph);
    EXPECT_TRUE(lines[2].endsParagraph);
}

TEST(KTrueTextLayout, AlignmentCodesPlaceLinesBetweenTheEdges)
{
    KTextLine wrappedLine; // 30 wide, two spaces, more text follows
    wrappedLine.width = 30;
    wrappedLine.spaces = 2;
    // Copied only after the width and spaces are set, so the variants differ from wrappedLine in
    // one field each.
    KTextLine lastLine = wrappedLine;
    lastLine.endsParagraph = true;
    KTextLine oneWord = wrappedLine;
    oneWord.spaces = 0;

    // Between 10 and 110 a line of 30 leaves 70: right is 10 + 70, centred 10 + 35, and justified
    // gives each of two spaces 35. Codes 3, 4 and 5 differ only in where an unstretched line goes:
    // left, right or centre. That covers the last line and one without spaces.
    struct Case {
        const char* what;
        const KTextLine& line;
        int alignment;
        float x, extraPerSpace;
    } cases[] = {
        {"left", wrappedLine, 0, 10, 0},
        {"right", wrappedLine, 1, 80, 0},
        {"centred", wrappedLine, 2, 45, 0},
        {"justified", wrappedLine, 3, 10, 35},
        {"justified, last line right", wrappedLine, 4, 10, 35},
        {"justified, last line centred", wrappedLine, 5, 10, 35},
        {"last line of justified", lastLine, 3, 10, 0},
        {"last line of justified right", lastLine, 4, 80, 0},
        {"last line of justified centred", lastLine, 5, 45, 0},
        {"a line without spaces cannot stretch", oneWord, 4, 80, 0},
        {"unknown code", wrappedLine, 7, 10, 0},
        {"negative code", wrappedLine, -1, 10, 0},
    };
    for (const Case& c : cases) {
        const KTextPlacement placement = placeLine(c.line, 10, 110, c.alignment);
        EXPECT_FLOAT_EQ(placement.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(placement.extraPerSpace, c.extraPerSpace) << c.what;
    }
}

TEST(KTrueTextLayout, AnOddSlackCentresOnAWholePixel)
{
    // The slack is 100 - 31 = 69, and its half, 34.5, goes down to 34.
    KTextLine line;
    line.width = 31;
    EXPECT_FLOAT_EQ(placeLine(line, 0, 100, 2).x, 34);
}
