/*
 * Checks the two clean-up steps for XML text: one replaces broken UTF-8 characters, the other
 * unifies line ends. Both cut the text at the first NUL.
 */
#include "framework/data/xml_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(XmlTextTest, BrokenCharactersAreReplacedAndWholeOnesKept)
{
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Only a lead byte whose character is cut short becomes "?", one byte for one: E2 82 before
    // "<" gives "?", 82, "<". Other odd bytes stay as they are.
    const Case cases[] = {
        {"ASCII", "<a b=\"x\">text</a>", "<a b=\"x\">text</a>"},
        {"whole characters of two, three and four bytes", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"byte-order mark", "\xEF\xBB\xBF<a/>", "\xEF\xBB\xBF<a/>"},
        {"Latin-1 letter before markup", "caf\xE9</a>", "caf?</a>"},
        {"lead byte before a quote", "b=\"\xF0\"/>", "b=\"?\"/>"},
        {"cut short by markup", "\xE2\x82<", "?\x82<"},
        {"cut short by the end", "x\xF0\x9F", "x?\x9F"},
        {"lead byte last", "x\xC3", "x?"},
        {"stray continuation bytes", "\x80\xBF", "\x80\xBF"},
        {"bytes that start no character", "\xC0\xC1\xF5\xFF", "\xC0\xC1\xF5\xFF"},
        {"lead byte before a lead byte", "\xC3\xC3\xA9", "?\xC3\xA9"},
        {"everything after a NUL", std::string("<a/>\0\xF0<b>", 9), "<a/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(safeForTinyXml(c.text), c.expected);
    }
}

TEST(XmlTextTest, FileLineEndsBecomeSingleLineFeedsUpToTheFirstNul)
{
    // In "d\r\r\ne" the first return stands alone and the second pairs with its line feed, which
    // gives two line feeds.
    EXPECT_EQ(withUnixLineEnds("a\r\nb\rc\nd\r\r\ne\n\r"), "a\nb\nc\nd\n\ne\n\n");
    // The explicit length of 10 carries the bytes after the NUL into the string.
    EXPECT_EQ(withUnixLineEnds(std::string("<a/>\r\0<b/>", 10)), "<a/>\n");
    EXPECT_EQ(withUnixLineEnds(""), "");
}
