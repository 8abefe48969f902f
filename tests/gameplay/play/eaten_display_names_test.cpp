// What the eaten pop-up calls a thing and how a long name goes over its two lines,
// measured with a font of fixed-width letters: 10 pixels each, 9 when drawn tighter.
#include "framework/core/random.h"
#include "gameplay/play/eaten_display_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kLine = 150;
constexpr int kBox = 170;

// Letters of a UTF-8 text, each of its bytes that starts a character.
int letters(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

int fixedWidth(const std::string& text, bool tight)
{
    return letters(text) * (tight ? 9 : 10);
}

EatenNameLines layOut(const std::string& name)
{
    return layOutEatenName(name, fixedWidth, kLine, kBox);
}

std::string repeat(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

} // namespace

TEST(EatenDisplayNames, TheLaserDolphinsNameIsTheFirstRowWhoseBoundLiesAboveTheDraw)
{
    struct Case {
        double r;
        const char* name;
    };
    const Case cases[] = {
        {0.0, "Laser Dolphin"},
        {0.1999, "Laser Dolphin"},
        {0.20, "Darwyn"},
        {0.62, "Dolphin With Freakin' Lasers"},
        {0.80, "Aquatic Nuzzler"},
        {0.935, "Salsa the Dolphin"},
        {0.9799, "Apples"},
        {0.98, "Sandwich the Dolphin"},
        {1.0, "Sandwich the Dolphin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(laserDolphinName(c.r), c.name) << c.r;
}

TEST(EatenDisplayNames, OnlyTheLaserDolphinTakesARandomNumber)
{
    Random::srand(7);
    EXPECT_EQ(eatenDisplayName("amoeba", "Amoeba"), "Amoeba");
    const int next = Random::rand();
    Random::srand(7);
    eatenDisplayName("amoeba", "Amoeba");
    const std::string dolphin = eatenDisplayName("laserdolphin", "Laser Dolphin");
    EXPECT_EQ(dolphin, laserDolphinName(next / 32767.0));
}

TEST(EatenDisplayNames, HowANameIsLaidOverTheLines)
{
    struct Case {
        const char* why;
        std::string name;
        std::string single, first, second;
        bool tight;
    };
    const Case cases[] = {
        {"empty", "", "", "", "", false},
        {"fits one line exactly", repeat('a', 15), repeat('a', 15), "", "", false},
        {"two words, each fits", "Dolphin With Lasers", "", "Dolphin", "With Lasers", false},
        {"the rest too wide for a line", "Dolphin With Freakin Laser", "", "Dolphin", "With Freakin Laser", true},
        {"two short words too wide together", repeat('a', 8) + " " + repeat('b', 8), "", repeat('a', 8), repeat('b', 8),
         false},
        {"split at the first blank only", "aaaaaaaa bbbb cccc", "", "aaaaaaaa", "bbbb cccc", false},
        {"first word alone too wide", repeat('a', 16) + " b", "", repeat('a', 16), "b", true},
        {"a leading blank", " " + repeat('b', 15), "", "", repeat('b', 15), false},
        // 16 tight letters fill the 150-pixel line; the rest goes below.
        {"one long word", repeat('x', 20), "", repeat('x', 16), repeat('x', 4), true},
        // 18 tight letters fit the 170-pixel box: 15 and the cut mark.
        {"one word for more than two lines", repeat('x', 40), "", repeat('x', 16), repeat('x', 15) + "...", true},
        {"a word wider than the box", repeat('a', 20) + " b", "", repeat('a', 15) + "...", "b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const EatenNameLines lines = layOut(c.name);
        EXPECT_EQ(lines.single, c.single);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
        EXPECT_EQ(lines.tight, c.tight);
        EXPECT_EQ(lines.isSplit(), c.single.empty() && !c.name.empty());
    }
}

TEST(EatenDisplayNames, ALongWordBreaksBetweenCharactersNeverInsideOne)
{
    // Two-byte letters: the break must not leave half of one on either line.
    std::string name;
    for (int i = 0; i < 20; ++i)
        name += "\xC3\xA9";
    const EatenNameLines lines = layOut(name);
    EXPECT_EQ(letters(lines.first), 16);
    EXPECT_EQ(lines.first.size(), 32u);
    EXPECT_EQ(lines.first + lines.second, name);
}
