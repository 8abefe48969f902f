// The text class with the game's own font files, drawn onto the in-memory canvas.
#include "platform/ktrue_text.h"

#include "tests/platform/ktrue_text_canvas.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// SDL's base path ends with a separator, so the rest is appended directly. SDL may also return
// null; the path is then relative to the working directory, and SDL_free accepts the null.
std::string shippedFont(const char* name)
{
    char* base = SDL_GetBasePath();
    std::string path = std::string(base ? base : "") + "assets/fonts/" + name;
    SDL_free(base);
    return path;
}

// Runs the lines together without separators; it is used to show the log when a check fails.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line;
    return out;
}

// Gives each test a loaded 20-pixel white text, an empty canvas and an installed picture factory,
// and undoes the engine-wide settings afterwards.
class KTrueTextDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        CanvasPicture::install();
        CanvasPicture::canvas().clear();
        text = std::make_unique<KTrueText>(shippedFont("ar.mf").c_str());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // font that did not load. TearDown still runs.
        ASSERT_TRUE(text->isLoaded()) << "the build copies the fonts into the data folder";
        text->setPixelHeight(20);
        text->setColor(1, 1, 1, 1);
    }

    void TearDown() override
    {
        // The text goes first, while the engine is still up. The factory is engine-wide, so it is
        // taken out here or a later test would inherit it.
        text.reset();
        KTextEngine::setPictureFactory(nullptr);
        KTextEngine::shutdown();
    }

    Box drawnBox() { return CanvasPicture::canvas().litBox(); }

    std::unique_ptr<KTrueText> text;
};

} // namespace

TEST_F(KTrueTextDrawTest, GlyphPagesAreWhiteWithTheCoverageAsAlpha)
{
    // Set before the first draw, because the pages do not exist until then and have to receive the
    // setting when they are made.
    text->setLinearFiltering(false);
    text->drawLeft("Ag", 10, 10);
    ASSERT_FALSE(CanvasPicture::live().empty());
    EXPECT_EQ(static_cast<int>(CanvasPicture::live().size()), text->pageCount());
    bool anyCoverage = false;
    for (const CanvasPicture* page : CanvasPicture::live()) {
        EXPECT_FALSE(page->linearFiltering);
        for (uint32_t pixel : page->pixels) {
            // Pixels without coverage must be white too, 0x00FFFFFF and not 0. Filtering mixes
            // neighbouring pixels, and black ones would darken the glyph's edge.
            ASSERT_EQ(pixel & 0x00FFFFFFu, 0x00FFFFFFu);
            anyCoverage = anyCoverage || (pixel >> 24) != 0;
        }
    }
    // Without this, pages with no glyph on them would pass the loop above.
    EXPECT_TRUE(anyCoverage);
}

TEST_F(KTrueTextDrawTest, EachGlyphIsOneBlitOfItsCellWidenedByAnEmptyPixel)
{
    // These red, green and blue values are exact in binary, which lets the colour be compared with
    // == below. Alpha mode 0 differs from the canvas page's initial 1, so it shows that the mode
    // was passed on.
    text->setColor(0.25f, 0.5f, 0.75f, 0.6f);
    text->setAlphaMode(0);
    text->drawLeft("Hi", 10, 10);
    ASSERT_EQ(CanvasPicture::blitCount(), 2);
    for (const CanvasPicture* page : CanvasPicture::live()) {
        for (const CanvasBlit& blit : page->blits) {
            EXPECT_EQ(blit.degrees, 0);
            EXPECT_EQ(blit.zoom, 1.0f);
            EXPECT_FLOAT_EQ(blit.alpha, 0.6f);
            EXPECT_FALSE(blit.flipX);
            EXPECT_FALSE(blit.flipY);
            EXPECT_EQ(blit.cx, 0);
            EXPECT_EQ(blit.cy, 0);
            // The colour goes on the page, its alpha once through the blit.
            EXPECT_EQ(blit.colour, (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f}));
            EXPECT_EQ(blit.alphaMode, 0);
            // The extra column and row hold no coverage: they only round the glyph off.
            const int right = static_cast<int>(blit.sx2) - 1, bottom = static_cast<int>(blit.sy2) - 1;
            // The far edges of a blit are exclusive, so a cell from 4 to 14 has its last column at
            // 13. That column and the last row are both checked over their full length, corner
            // included.
            for (int y = static_cast<int>(blit.sy1); y <= bottom; ++y)
                EXPECT_EQ(page->pixels[static_cast<size_t>(y) * page->width + right] >> 24, 0u);
            for (int x = static_cast<int>(blit.sx1); x <= right; ++x)
                EXPECT_EQ(page->pixels[static_cast<size_t>(bottom) * page->width + x] >> 24, 0u);
        }
    }
}

TEST_F(KTrueTextDrawTest, WidthAndLineHeightMatchWhatIsDrawn)
{
    // Latin-1 bytes: the ring on the capital A reaches high, while g, j, q and p reach low, so the
    // line height is tested at both ends.
    const char* samples[] = {"Hello World", "Glomworld 1234", "\xc5ngstr\xf6m g\xe9j\xe0 qp", "ij.,"};
    for (const char* sample : samples) {
        CanvasPicture::canvas().clear();
        text->drawLeft(sample, 20, 30);
        const Box box = drawnBox();
        ASSERT_FALSE(box.empty()) << sample;
        const float width = text->getStringWidth(sample);
        // Ink may begin or end a little beside the pen position, so the sides get 3 pixels of
        // slack. Top and bottom get none: all ink has to stay within the line.
        EXPECT_NEAR(box.left, 20, 3) << sample;
        EXPECT_NEAR(box.right, 20 + width, 3) << sample;
        EXPECT_GE(box.top, 30) << sample;
        EXPECT_LE(box.bottom, 30 + text->getLineHeight()) << sample;
    }
    EXPECT_GE(text->getLineHeight(), 20);
    EXPECT_LE(text->getLineHeight(), 40);
}

TEST_F(KTrueTextDrawTest, LetterSpacingAndScaleWidenTheText)
{
    const float plain = text->getStringWidth("Glom");
    // Spacing goes between letters and not after the last one: four letters have three gaps, 3 * 3
    // = 9.
    EXPECT_FLOAT_EQ(text->getStringWidth("Glom", 3), plain + 9);
    EXPECT_FLOAT_EQ(text->getStringWidth("Glom", 0, 2.0f), plain * 2);
    text->drawLeft("Glom", 20, 30, 3);
    EXPECT_NEAR(drawnBox().right, 20 + plain + 9, 3);
}

TEST_F(KTrueTextDrawTest, RightAndCentredPlacementUseTheWidth)
{
    text->drawRight("Glom", 300, 10);
    const Box right = drawnBox();
    // For drawRight the x given is where the text ends, so its start is found by subtracting the
    // measured width.
    EXPECT_NEAR(right.right, 300, 3);
    EXPECT_NEAR(right.left, 300 - text->getStringWidth("Glom"), 3);

    CanvasPicture::canvas().clear();
    text->drawCentered("Glom", 100, 300, 10);
    const Box centred = drawnBox();
    // The middle of the range from 100 to 300 is 200. Both ink edges are averaged, so equal
    // margins cancel out.
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 200, 3);
}

TEST_F(KTrueTextDrawTest, TheColourTintsTheGlyphs)
{
    text->setColor(1, 0.5f, 0, 1);
    text->setPixelHeight(60);
    text->drawLeft("I", 20, 10);
    const Box box = drawnBox();
    ASSERT_FALSE(box.empty());
    const Rgba middle = CanvasPicture::canvas().at((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    EXPECT_TRUE(nearColour(middle, Rgba{255, 128, 0, 255}, 5));
}

TEST_F(KTrueTextDrawTest, ATransparentColourDrawsNothing)
{
    text->setColor(1, 1, 1, 0);
    text->drawLeft("Glom", 10, 10);
    // The blits must be left out altogether. Looking at the canvas would not tell, since a blit
    // with alpha 0 leaves no ink either.
    EXPECT_EQ(CanvasPicture::blitCount(), 0);
}

TEST_F(KTrueTextDrawTest, ANewPixelHeightRebuildsTheGlyphPages)
{
    // 14 and then 28, so that every measure should double. Glyph outlines are rounded to whole
    // pixels at each size, hence the tolerance of 3.
    text->setPixelHeight(14);
    text->drawLeft("Tall", 10, 10);
    const int smallHeight = drawnBox().height();
    const int smallLine = text->getLineHeight();

    text->setPixelHeight(28);
    // Checked before the next draw: the pages must be deleted by setPixelHeight itself and not
    // when new ones are needed.
    EXPECT_TRUE(CanvasPicture::live().empty()) << "the old pages go with the old size";
    CanvasPicture::canvas().clear();
    text->drawLeft("Tall", 10, 10);
    ASSERT_FALSE(CanvasPicture::live().empty());
    const int bigHeight = drawnBox().height();
    EXPECT_NEAR(bigHeight, 2 * smallHeight, 3);
    EXPECT_NEAR(text->getLineHeight(), 2 * smallLine, 3);

    text->setPixelHeight(28); // the same size keeps what it has
    EXPECT_FALSE(CanvasPicture::live().empty());
}

TEST_F(KTrueTextDrawTest, Latin1BytesDrawTheirCharacters)
{
    for (const char* accented : {"\xe9", "\xc5", "\xff", "\xdf"}) {
        CanvasPicture::canvas().clear();
        text->drawLeft(accented, 10, 10);
        // Where char is signed, 0xE9 reads as -23; the mask turns it back into 233 for the
        // message.
        EXPECT_FALSE(drawnBox().empty()) << "byte " << (static_cast<int>(*accented) & 0xff);
        EXPECT_GT(text->getStringWidth(accented), 0);
    }
    // 0xE9 is e with an acute: as wide as a plain e, with ink above it.
    EXPECT_FLOAT_EQ(text->getStringWidth("\xe9"), text->getStringWidth("e"));
}

TEST_F(KTrueTextDrawTest, ControlBytesAndCharactersTheFontLacksDrawNothing)
{
    // 0x85 lies in the second block of control codes in Latin-1, 0x80 to 0x9F, while the others
    // are below 0x20.
    for (const char* nothing : {"\x01", "\t", "\n", "\x85"}) {
        text->drawLeft(nothing, 10, 10);
        EXPECT_EQ(text->getStringWidth(nothing), 0) << "byte " << (static_cast<int>(*nothing) & 0xff);
    }
    EXPECT_TRUE(drawnBox().empty());
    // Within a word such a byte must leave no gap: the letters around it measure as if they stood
    // side by side.
    EXPECT_FLOAT_EQ(text->getStringWidth("a\tb"), text->getStringWidth("ab"));
}

TEST_F(KTrueTextDrawTest, ParagraphsWrapAlignAndMeasure)
{
    const char* words = "eat the small ones and grow big";
    const float lineHeight = static_cast<float>(text->getLineHeight());
    const float height = text->getParagraphHeight(words, 50, 200, 20, 0);
    // The wrapping depends on the font, so the number of lines is derived from the height and used
    // for all later checks. The next check makes sure that it was a whole number.
    const int lines = static_cast<int>(std::lround(height / lineHeight));
    EXPECT_FLOAT_EQ(height, lines * lineHeight);
    EXPECT_GE(lines, 2);
    // The last argument replaces the font's own line height: three lines, for instance, would
    // measure 90. It must not change where the lines break.
    EXPECT_FLOAT_EQ(text->getParagraphHeight(words, 50, 200, 20, 0, 0, 30), lines * 30.0f);
    EXPECT_FLOAT_EQ(text->getParagraphHeight("", 50, 200, 20, 0), 0);

    struct Case {
        int alignment;
        const char* what;
    } cases[] = {{0, "left"}, {1, "right"}, {2, "centred"}, {3, "justified"}};
    for (const Case& c : cases) {
        CanvasPicture::canvas().clear();
        text->drawParagraph(words, 50, 200, 20, c.alignment, 0, 30);
        const Box box = drawnBox();
        EXPECT_GE(box.top, 20) << c.what;
        EXPECT_LE(box.bottom, 20 + lines * 30) << c.what;
        // The paragraph runs from x = 50 to 200; the few pixels of slack allow for ink that
        // reaches past its letter's width.
        EXPECT_GE(box.left, 48) << c.what;
        EXPECT_LE(box.right, 203) << c.what;
        // Every line has ink in its own band of 30 pixels.
        for (int line = 0; line < lines; ++line) {
            Box band;
            for (int y = 20 + line * 30; y < 20 + (line + 1) * 30; ++y)
                for (int x = 0; x < Canvas::kWidth; ++x)
                    if (CanvasPicture::canvas().lit(x, y))
                        band.add(x, y);
            ASSERT_FALSE(band.empty()) << c.what << " line " << line;
            const bool last = line == lines - 1;
            if (c.alignment == 0 || c.alignment == 3) {
                EXPECT_NEAR(band.left, 50, 3) << c.what << " line " << line;
            }
            // Justified text is stretched to the right edge except on its last line, which keeps
            // its natural width and is checked only on the left.
            if (c.alignment == 1 || (c.alignment == 3 && !last)) {
                EXPECT_NEAR(band.right, 200, 3) << c.what << " line " << line;
            }
            if (c.alignment == 2) {
                // The middle of the column is (50 + 200) / 2 = 125.
                EXPECT_NEAR((band.left + band.right) / 2.0, 125, 3) << c.what << " line " << line;
            }
        }
    }
}

TEST_F(KTrueTextDrawTest, WithoutAPictureFactoryNothingIsDrawnUntilOneIsInstalled)
{
    KTextEngine::setPictureFactory(nullptr);
    LogCapture log;
    text->drawLeft("Glom", 10, 10);
    text->drawLeft("Glom", 10, 10);
    // Two draws, one message: a text drawn every frame must not fill the log.
    EXPECT_EQ(log.count("no picture for a glyph page"), 1);
    EXPECT_GT(text->getStringWidth("Glom"), 0) << "measuring needs no pictures";

    CanvasPicture::install();
    text->drawLeft("Glom", 10, 10);
    // One blit for each letter of this draw alone. The failed draws recorded nothing, and the
    // missing page must be asked for again instead of being given up for good.
    EXPECT_EQ(CanvasPicture::blitCount(), 4);
}

TEST_F(KTrueTextDrawTest, AbsurdPixelHeightsAreKeptInRange)
{
    LogCapture log;
    text->setPixelHeight(-5);
    // Heights are clamped, not refused: -5 becomes 1 and 1 << 30 becomes kMaxPixelHeight. The draw
    // at height 1 has nothing to check beyond getting through.
    EXPECT_EQ(text->getPixelHeight(), 1);
    EXPECT_GE(text->getLineHeight(), 1);
    text->drawLeft("Glom", 10, 10);
    text->setPixelHeight(1 << 30);
    EXPECT_EQ(text->getPixelHeight(), KTrueText::kMaxPixelHeight);
    EXPECT_TRUE(log.contains("pixel height -5 is out of range"));
}

TEST(KTrueTextFiles, AMissingOrBrokenFontFileGivesATextThatDrawsNothing)
{
    const std::string folder = testFolder();
    std::ofstream(folder + "empty.mf").close();
    std::ofstream(folder + "garbage.mf") << std::string(5000, 'x');
    std::string truncated;
    {
        std::ifstream real(shippedFont("ar.mf"), std::ios::binary);
        truncated.assign(2000, '\0');
        // The real first 2000 bytes of a font. Unlike the garbage file it starts correctly and
        // then ends too early.
        real.read(&truncated[0], 2000);
    }
    std::ofstream(folder + "truncated.mf", std::ios::binary) << truncated;

    // With a factory installed, the empty live list checked below proves that no page was asked
    // for; without one it would be empty anyway.
    CanvasPicture::install();
    struct Case {
        std::string path;
        const char* logged;
    } cases[] = {
        {folder + "nosuchfont.mf", "cannot open font file"},
        {folder + "empty.mf", "is empty, too large or unreadable"},
        {folder + "garbage.mf", "is not a font file"},
        {folder + "truncated.mf", "is not a font file"},
        {folder, "is empty, too large or unreadable"}, // a folder opens but does not read
        {"", "no font file given"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        KTrueText text(c.path.c_str());
        // The setters are called on a text with no font as well, since callers may configure it
        // without asking isLoaded first.
        text.setPixelHeight(20);
        text.setColor(1, 1, 1, 1);
        EXPECT_FALSE(text.isLoaded()) << c.path;
        EXPECT_TRUE(log.contains(c.logged)) << c.path << " logged: " << joined(log.lines());
        EXPECT_EQ(text.getLineHeight(), 0) << c.path;
        EXPECT_EQ(text.getStringWidth("Glom"), 0) << c.path;
        EXPECT_EQ(text.getParagraphHeight("Glom glom", 0, 100, 0, 0), 0) << c.path;
        text.drawLeft("Glom", 10, 10);
        text.drawRight("Glom", 100, 10);
        text.drawCentered("Glom", 0, 100, 10);
        text.drawParagraph("Glom glom", 0, 100, 10, 3);
        EXPECT_TRUE(CanvasPicture::live().empty()) << c.path;
    }
    // Declared before the shutdown below and destroyed after it, at the end of the test, so a text
    // without a font also has to outlive the engine.
    KTrueText nullPath(nullptr);
    EXPECT_FALSE(nullPath.isLoaded());
    KTextEngine::setPictureFactory(nullptr);
    KTextEngine::shutdown();
}

TEST(KTrueTextFiles, EveryShippedFontCoversLatin1AndMeasures)
{
    for (const char* name : {"ar.mf", "of.mf", "sf.mf"}) {
        KTrueText text(shippedFont(name).c_str());
        ASSERT_TRUE(text.isLoaded()) << name;
        text.setPixelHeight(26);
        EXPECT_GT(text.getLineHeight(), 20) << name;
        // The printable upper part of Latin-1 without 0xA0, the no-break space. Only measuring is
        // needed, so no picture factory is installed.
        for (int byte = 0xA1; byte <= 0xFF; ++byte) {
            const char letter[2] = {static_cast<char>(byte), 0};
            if (byte != 0xAD) { // the soft hyphen may be invisible
                EXPECT_GT(text.getStringWidth(letter), 0) << name << " byte " << byte;
            }
        }
    }
    KTextEngine::shutdown();
}

TEST(KTrueTextFiles, TextObjectsOutlivingTheEngineShutdownAreSafeToDelete)
{
    auto early = std::make_unique<KTrueText>(shippedFont("ar.mf").c_str());
    // Measuring builds the glyphs for these letters before the shutdown. The same string is
    // measured afterwards, so it needs nothing new from the font library.
    const float width = early->getStringWidth("Glom");
    KTextEngine::shutdown(); // as at process exit, before a leaked font goes
    EXPECT_EQ(early->getStringWidth("Glom"), width) << "the built glyphs stay usable";
    early.reset();

    KTrueText later(shippedFont("ar.mf").c_str()); // the library starts again
    EXPECT_TRUE(later.isLoaded());
    // The second call finds the engine already down and must do nothing. The text is still alive
    // here and is destroyed after both.
    KTextEngine::shutdown();
    KTextEngine::shutdown();
}

TEST(KTrueTextFiles, AFontFileCutShortIsHandledSafely)
{
    std::ifstream real(shippedFont("ar.mf"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    const std::string path = testFolder() + "half.mf";
    // A file of 1000 bytes would be cut to 500 and to 900. Such cuts can leave the start of the
    // font readable and break glyphs further on, which the 2000-byte file above does not reach.
    for (size_t keep : {whole.size() / 2, whole.size() * 9 / 10}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, keep);
        CanvasPicture::install();
        KTrueText text(path.c_str());
        text.setPixelHeight(20);
        text.drawParagraph("Glomworld \xe9t\xe9 eats", 0, 80, 0, 3);
        // Whether the font loads is left open, as it depends on where the cut falls. Either way
        // drawing must return and the width must not be negative. The text is destroyed at the end
        // of each round, before the engine shuts down.
        EXPECT_GE(text.getStringWidth("Glomworld"), 0);
    }
    KTextEngine::setPictureFactory(nullptr);
    KTextEngine::shutdown();
}
