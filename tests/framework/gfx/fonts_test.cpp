// The font table and fonts drawn on the OpenGL renderer with the game's own font files.
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"

#include "backend/kgraphic_sdl.h"
#include "framework/data/paths.h"
#include "platform/ktext_engine.h"
#include "platform/ktrue_text.h"
#include "tests/framework/gfx/render_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// A plain function, so that its address can be handed to the text engine as its picture factory.
KGraphic* newEnginePicture()
{
    return KPTK::newGraphic();
}

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size check has to come first: with a text shorter than the tail the unsigned subtraction
    // would wrap round, and compare would throw for a start beyond the end.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Loads and measures fonts without a renderer. The font table, the paths and the text engine are
// shared by the whole program, so they are taken down after each test and the next one starts
// afresh.
class FontsTableTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The fonts go first, while the text engine they were made with is still up.
        Fonts::destroy();
        Paths::destroyInstance();
        KTextEngine::shutdown();
    }
};

// Adds a white font of 20 pixels to the drawing fixture, loaded anew for each test, so changes to
// its colour or height do not reach the next one.
class FontsRenderTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        // Set once the renderer is up and before any text is drawn, since the pictures for the
        // glyph pages come from this factory.
        KTextEngine::setPictureFactory(&newEnginePicture);
        font = std::make_unique<Font>();
        font->load(Paths::instance()->fontsFolder() + "ar.mf", 0);
        font->setPixelHeight(20);
        font->setColour(1, 1, 1, 1);
    }

    void TearDown() override
    {
        // The glyph pages go before the renderer does.
        font.reset();
        // The factory pointer outlives the fixture; left in place, it could make pictures in a
        // later test that has no renderer.
        KTextEngine::setPictureFactory(nullptr);
        DrawTest::TearDown();
    }

    // The brightest pixel drawn, which lies where a glyph is fully covered.
    Rgba brightest()
    {
        // Black is also the answer when nothing was drawn. Smoothed glyph edges are darker than
        // the fully covered inside, so the maximum shows the text colour itself.
        Rgba best = kBlack;
        for (const Rgba& pixel : readScreen().pixels)
            if (pixel.brightness() > best.brightness())
                best = pixel;
        return best;
    }

    std::unique_ptr<Font> font;
};

} // namespace

TEST_F(FontsTableTest, TheTableHoldsElevenEntriesFromTheShippedFiles)
{
    struct Entry {
        const char* file; // null: no font
        int pixelHeight;
    } expected[Fonts::kCount] = {
        {nullptr, 0}, {"ar.mf", 14}, {"ar.mf", 20}, {"ar.mf", 14}, {"ar.mf", 11}, {nullptr, 0},
        {"ar.mf", 8}, {"sf.mf", 30}, {"ar.mf", 26}, {"ar.mf", 14}, {"of.mf", 26},
    };
    std::set<Font*> distinct;
    for (int index = 0; index < Fonts::kCount; ++index) {
        Font* font = Fonts::get(index);
        if (!expected[index].file) {
            EXPECT_EQ(font, nullptr) << index;
            continue;
        }
        ASSERT_NE(font, nullptr) << index;
        distinct.insert(font);
        EXPECT_EQ(font->getName(), Paths::instance()->fontsFolder() + expected[index].file) << index;
        ASSERT_NE(font->getTextObject(), nullptr) << index;
        EXPECT_TRUE(font->getTextObject()->isLoaded()) << font->getName();
        EXPECT_EQ(font->getTextObject()->getPixelHeight(), expected[index].pixelHeight) << index;
        EXPECT_EQ(font->getLetterSpacing(), 0) << index;
        // More than 1, because 1 is what a font without a text object answers.
        EXPECT_GT(font->getTextWidth("Glom"), 1) << index;
        // A loose lower bound, as the exact line height depends on the font file.
        EXPECT_GT(font->getLineHeight(), expected[index].pixelHeight / 2) << index;
    }
    // Eleven entries less the two without a font are nine; 1, 3 and 9 are the same font, which
    // leaves seven.
    EXPECT_EQ(distinct.size(), 7u);
    EXPECT_EQ(Fonts::get(1), Fonts::get(3));
    EXPECT_EQ(Fonts::get(9), Fonts::get(3));
    EXPECT_EQ(Fonts::get(-1), nullptr);
    EXPECT_EQ(Fonts::get(Fonts::kCount), nullptr);
}

TEST_F(FontsTableTest, TheTableCanBeDestroyedAndBuiltAgain)
{
    Font* first = Fonts::get(3);
    ASSERT_NE(first, nullptr);
    // Leaves first dangling, so it is not read again. The next get builds a new table.
    Fonts::destroy(); // the shared entry is deleted once
    EXPECT_FALSE(Fonts::exists());
    ASSERT_NE(Fonts::get(3), nullptr);
    EXPECT_EQ(Fonts::get(1), Fonts::get(3));
}

TEST_F(FontsTableTest, TheBigFontIsANewFontOwnedByTheCaller)
{
    // The font matches entry 7, sf.mf at 30 pixels, but is an object of its own, so the caller can
    // delete it without harming the table.
    std::unique_ptr<Font> big(Fonts::createBigFont());
    ASSERT_NE(big, nullptr);
    EXPECT_NE(big.get(), Fonts::get(7));
    EXPECT_TRUE(endsWith(big->getName(), "sf.mf"));
    EXPECT_EQ(big->getTextObject()->getPixelHeight(), 30);
    EXPECT_TRUE(big->getTextObject()->isLoaded());
}

TEST_F(FontsTableTest, AFontWithoutTextObjectMeasuresOne)
{
    Font empty;
    EXPECT_EQ(empty.getTextWidth("anything at all"), 1);
    EXPECT_EQ(empty.getLineHeight(), 1);
    EXPECT_EQ(empty.getParagraphHeight("some words", 0, 100, 0, 0, 0, -1), 1);
    // The setters and draws from here on have no result to check; they just have to get past the
    // absent text object.
    empty.setPixelHeight(20);
    empty.setColour(1, 0, 0, 1);
    empty.drawText("x", 0, 0);
    empty.drawRight("x", 0, 0);
    empty.drawCentred("x", 0, 10, 0);
    empty.drawParagraph("x", 0, 10, 0, 0, 0, -1);
}

TEST_F(FontsTableTest, AMissingFontFileStillGivesALineHeightToDivideBy)
{
    Font missing;
    missing.load(Paths::instance()->fontsFolder() + "nosuch.mf", 0);
    ASSERT_NE(missing.getTextObject(), nullptr);
    EXPECT_FALSE(missing.getTextObject()->isLoaded());
    // Here a text object exists but holds no font, so text width and paragraph height are 0, not
    // the 1 of a font without text object. The line height alone is kept at 1.
    EXPECT_EQ(missing.getTextWidth("Glom"), 0);
    EXPECT_EQ(missing.getLineHeight(), 1);
    EXPECT_EQ(missing.getParagraphHeight("Glom glom", 0, 100, 0, 0, 0, -1), 0);
}

TEST_F(FontsTableTest, LetterSpacingIsWholePixels)
{
    Font font;
    font.load(Paths::instance()->fontsFolder() + "ar.mf", 2.4f);
    // Rounded, not cut off: 2.4 becomes 2, and so does 1.5 below.
    EXPECT_EQ(font.getLetterSpacing(), 2.0f);
    font.setLetterSpacing(1.5f);
    EXPECT_EQ(font.getLetterSpacing(), 2.0f);
    const int spaced = font.getTextWidth("Glom");
    font.setLetterSpacing(0);
    // Spacing goes between letters and not after the last, so four letters have three gaps of 2
    // pixels.
    EXPECT_EQ(spaced, font.getTextWidth("Glom") + 3 * 2);
}

TEST_F(FontsRenderTest, TextIsDrawnWhereItIsMeasuredInItsColour)
{
    font->setColour(1, 0, 0, 1);
    font->drawText("Glom", 20, 40);
    const Box box = paintedBox();
    ASSERT_FALSE(box.empty());
    // Glyphs may have a little room at their sides, so painted edges can differ slightly from the
    // measured width.
    EXPECT_NEAR(box.left, 20, 2);
    EXPECT_NEAR(box.right, 20 + font->getTextWidth("Glom"), 2);
    EXPECT_GE(box.top, 40);
    EXPECT_LE(box.bottom, 40 + font->getLineHeight());
    EXPECT_TRUE(nearColour(brightest(), kRed, 3));
}

TEST_F(FontsRenderTest, RightAndCentredTextEndAndCentreWhereAsked)
{
    const int width = font->getTextWidth("Glom");
    font->drawRight("Glom", 200, 40);
    Box box = paintedBox();
    EXPECT_NEAR(box.right, 200, 2);
    EXPECT_NEAR(box.left, 200 - width, 2);

    // Without clearing, the box would span both texts.
    clear(kBlack);
    font->drawCentred("Glom", 50, 250, 40);
    box = paintedBox();
    EXPECT_NEAR((box.left + box.right) / 2.0, 150, 2);
}

TEST_F(FontsRenderTest, HalfAlphaTextIsHalfBright)
{
    font->setPixelHeight(80);
    font->setColour(1, 1, 1, 0.5);
    font->drawText("I", 100, 20);
    // Half of 255 is about 128; an alpha applied twice would give about 64.
    EXPECT_NEAR(brightest().r, 128, 4) << "the alpha applies once";
}

TEST_F(FontsRenderTest, ParagraphsWrapWithinTheirHeightAndUnknownAlignmentsDrawLeft)
{
    const char* words = "eat the small ones and grow big";
    const int height = font->getParagraphHeight(words, 20, 140, 30, 0, 0, -1);
    // The height is a whole number of lines, and the words do not fit into one line of 120 pixels.
    // The draw gets the same arguments as the measurement, so it must stay within that height.
    EXPECT_EQ(height % font->getLineHeight(), 0);
    EXPECT_GE(height / font->getLineHeight(), 2);
    font->drawParagraph(words, 20, 140, 30, 0, 0, -1);
    const Picture left = readScreen();
    const Box box = left.paintedBox();
    EXPECT_NEAR(box.left, 20, 2);
    EXPECT_LE(box.right, 142);
    EXPECT_GE(box.top, 30);
    EXPECT_LE(box.bottom, 30 + height);

    clear(kBlack);
    // Alignment 7 is not a known one, so the pixels must equal those drawn with alignment 0.
    font->drawParagraph(words, 20, 140, 30, 7, 0, -1);
    EXPECT_EQ(font->getParagraphHeight(words, 20, 140, 30, 7, 0, -1), height);
    EXPECT_TRUE(readScreen().pixels == left.pixels);

    clear(kBlack);
    font->drawParagraph(words, 20, 140, 30, 1, 0, -1);
    // Alignment 1 moves the lines to the right edge of the paragraph, at 140.
    EXPECT_NEAR(paintedBox().right, 140, 2);
}

TEST_F(FontsRenderTest, ATallerPixelHeightDrawsTheSameTextTaller)
{
    font->drawText("Tall", 20, 20);
    const Box small = paintedBox();
    // The font has already drawn these letters at 20 pixels, so glyphs kept from then must not be
    // used again at 40.
    font->setPixelHeight(40);
    clear(kBlack);
    font->drawText("Tall", 20, 20);
    const Box tall = paintedBox();
    EXPECT_NEAR(tall.height(), 2 * small.height(), 3);
    EXPECT_NEAR(tall.width(), 2 * small.width(), 4);
}

TEST_F(FontsRenderTest, AnAccentedLatin1ByteDrawsItsGlyph)
{
    font->setPixelHeight(40);
    font->drawText("e", 20, 20);
    const Box plain = paintedBox();
    clear(kBlack);
    // 0xe9 is an e with acute in Latin-1. Alone it is not valid UTF-8, so a glyph appears just if
    // bytes are read as Latin-1.
    font->drawText("\xe9", 20, 20);
    const Box accented = paintedBox();
    ASSERT_FALSE(accented.empty());
    EXPECT_LT(accented.top, plain.top - 3) << "the acute sits above the e";
    // Both letters stand on the same baseline, so the accent changes the top and not the bottom.
    EXPECT_EQ(accented.bottom, plain.bottom);
}

TEST_F(FontsRenderTest, AMissingFontFileDrawsNothing)
{
    Font missing;
    missing.load(Paths::instance()->fontsFolder() + "nosuch.mf", 0);
    missing.setColour(1, 1, 1, 1);
    missing.drawText("Glom", 20, 20);
    missing.drawRight("Glom", 200, 20);
    missing.drawCentred("Glom", 0, 200, 20);
    missing.drawParagraph("Glom glom", 0, 200, 20, 0, 0, -1);
    EXPECT_TRUE(paintedBox().empty());
}

TEST_F(FontsRenderTest, EveryTableFontDrawsInTheWindow)
{
    // One index for each distinct font: 1 and 9 are the same font as 3, and 0 and 5 have none.
    for (int index : {2, 3, 4, 6, 7, 8, 10}) {
        clear(kBlack);
        Font* entry = Fonts::get(index);
        entry->setColour(1, 1, 1, 1);
        entry->drawText("Glom", 10, 10);
        const Box box = paintedBox();
        ASSERT_FALSE(box.empty()) << index;
        EXPECT_NEAR(box.right, 10 + entry->getTextWidth("Glom"), 2) << index;
    }
}
