// Labels: a size that follows the text, a font left as it was found, and text and
// shadow drawn on the OpenGL renderer in the label's colours and opacity.
#include "framework/ui/label.h"

#include "framework/data/paths.h"
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "platform/ktext_engine.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks the measuring and placing of a label under an 800 x 600 root. Setters only store their
// values; root.updateAll() has to run before a size or position is read.
class LabelTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        makeRoot(root);
        root.addChild(&label);
    }

    Font* font() const { return label.getFont(); }

    OGUI::Window root; // 800 x 600
    // Declared after root, so it is destroyed first, while its parent still exists.
    OGUI::Label label;
};

// What the application manager builds for its frame-rate display.
void setUpAsFrameRate(OGUI::Label& label)
{
    label.setRelativePositionFlags(false, false);
    label.setRelativeSizeFlags(false, false);
    // With the right and bottom anchors set below, the margin counts from those edges: in an 800 x
    // 600 parent the label ends at 790 and 590.
    label.setMargin(10, 10);
    label.setColour(1, 0, 0, 1);
    label.setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Bottom);
    label.setStaysOnTop(true);
    label.setText("");
    // It starts out hidden and empty, so a test has to show it and give it text before anything
    // can be seen.
    label.setVisible(false);
}

} // namespace

TEST_F(LabelTest, AnEmptyLabelIsAsWideAsNothingAndOneLineHigh)
{
    ASSERT_NE(font(), nullptr);
    root.updateAll();
    EXPECT_EQ(label.getWidth(), 0);
    EXPECT_EQ(label.getHeight(), font()->getLineHeight());
    label.setText("Level 12");
    EXPECT_EQ(label.getWidth(), 0) << "the size follows at the next update";
    root.updateAll();
    EXPECT_EQ(label.getWidth(), font()->getTextWidth("Level 12"));
    EXPECT_EQ(label.getText(), "Level 12");
}

TEST_F(LabelTest, ARightAnchoredLabelKeepsItsRightEdgeAsTheTextChanges)
{
    label.setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Top);
    label.setMargin(10, 0);
    // The texts go from wide to narrow to empty and back to wider. The left edge has to move each
    // time so that the right one stays at 800 - 10 = 790; for the empty text, both edges are
    // there.
    for (const char* text : {"60.000000", "7", "", "1234567.000000"}) {
        label.setText(text);
        root.updateAll();
        EXPECT_EQ(label.getX() + label.getWidth(), 790) << text;
    }
}

TEST_F(LabelTest, TheFrameRateSetUpSitsInTheBottomRightCorner)
{
    setUpAsFrameRate(label);
    EXPECT_FALSE(label.isVisible());
    EXPECT_TRUE(label.staysOnTop());
    label.setVisible(true);
    label.setText("59.940000");
    root.updateAll();
    EXPECT_EQ(label.getX() + label.getWidth(), 790);
    EXPECT_EQ(label.getY() + label.getHeight(), 590);
    EXPECT_DOUBLE_EQ(label.getAlpha(), 1.0);
}

TEST_F(LabelTest, ItsOwnLetterSpacingWidensItButLeavesTheSharedFontAsItWas)
{
    // Read before the label gets its own spacing, to prove below that the shared font has it back
    // after the update.
    const float fontSpacing = font()->getLetterSpacing();
    label.setText("Glom");
    label.setLetterSpacing(true, 2.4f);
    root.updateAll();
    // 2.4 rounds to 2, and four letters have three gaps, so the label is 6 pixels wider than its
    // bare text. getTextWidth() leaves the label's own spacing out.
    EXPECT_EQ(label.getWidth(), label.getTextWidth() + 3 * 2) << "rounded to whole pixels between four letters";
    EXPECT_EQ(label.getTextWidth(), font()->getTextWidth("Glom"));
    EXPECT_EQ(font()->getLetterSpacing(), fontSpacing);

    // The flag decides: spacing is off although 2.4 is passed again.
    label.setLetterSpacing(false, 2.4f);
    root.updateAll();
    EXPECT_EQ(label.getWidth(), label.getTextWidth());
}

TEST_F(LabelTest, ItsSizeIsAlwaysInPixels)
{
    label.setText("Glom");
    label.setRelativeSizeFlags(true, true);
    // Taken as a share of the parent, this would make the label 400 x 300. The size measured from
    // the text must win over it.
    label.setRelativeSize(0.5, 0.5);
    root.updateAll();
    EXPECT_EQ(label.getWidth(), font()->getTextWidth("Glom"));
    EXPECT_EQ(label.getHeight(), font()->getLineHeight());
}

TEST_F(LabelTest, TheColoursOpacityIsTheWindowsAlphaClamped)
{
    // The fourth colour value is stored as the window's alpha and held to the range 0 to 1, so 2.0
    // becomes 1.0 and -1.0 becomes 0.0.
    const struct {
        double given, kept;
    } cases[] = {{0.25, 0.25}, {2.0, 1.0}, {-1.0, 0.0}};
    for (const auto& c : cases) {
        label.setColour(1, 1, 1, c.given);
        EXPECT_DOUBLE_EQ(label.getAlpha(), c.kept) << c.given;
    }
}

TEST_F(LabelTest, WithoutAFontItTakesNoRoom)
{
    label.setText("Glom");
    // Updating and drawing both have to get by without a font, since either would otherwise reach
    // through the null pointer.
    label.setFont(nullptr);
    root.updateAll();
    label.draw();
    EXPECT_EQ(label.getWidth(), 0);
    EXPECT_EQ(label.getTextWidth(), 0);
}

namespace {

// Draws a label for real and judges it by the pixels read back. The root fills the square screen
// of kSize pixels, so label positions and pixel positions can be compared directly.
class LabelDrawTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        host.width = host.height = kSize;
        // The windows share this one host pointer, and the host is a member of the fixture, so
        // TearDown has to take it back before the fixture goes.
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(0.016);
        root = std::make_unique<OGUI::Window>();
        root->setParentSize(kSize, kSize);
        root->setParentOrigin(0, 0);
        root->setRelativeSize(1, 1);
        label = std::make_unique<OGUI::Label>();
        label->setMargin(30, 40);
        label->setText("Glom");
        root->addChild(label.get());
    }
    void TearDown() override
    {
        // The child goes before its parent, and the host is withdrawn only once both windows are
        // gone.
        label.reset();
        root.reset();
        OGUI::Window::setHost(nullptr);
        DrawTest::TearDown();
    }

    // The update comes before the drawing because it gives the label its size and place for the
    // text just set. Clearing to black first keeps the previous picture out of the measurement.
    void render()
    {
        clear(kBlack);
        root->updateAll();
        root->draw();
    }

    // The brightest red channel drawn, which lies where a glyph is fully covered.
    int brightestRed()
    {
        int best = 0;
        for (const Rgba& p : readScreen().pixels)
            best = std::max(best, int(p.r));
        return best;
    }

    TestHost host;
    std::unique_ptr<OGUI::Window> root;
    std::unique_ptr<OGUI::Label> label;
};

} // namespace

TEST_F(LabelDrawTest, TheTextIsDrawnInItsColourWhereTheLabelIs)
{
    setUpAsFrameRate(*label);
    label->setVisible(true);
    label->setText("60.0");
    render();
    const Box box = paintedBox();
    ASSERT_FALSE(box.empty());
    // The last glyph may not fill its advance to the very edge, hence the slack of two pixels.
    EXPECT_NEAR(box.right, label->getScreenRight(), 2);
    EXPECT_GE(box.left, label->getScreenLeft());
    EXPECT_GE(box.top, label->getScreenTop());
    EXPECT_LE(box.bottom, label->getScreenBottom());
    EXPECT_EQ(label->getScreenRight(), kSize - 10);
    for (const Rgba& p : readScreen().pixels)
        ASSERT_TRUE(p.g < 8 && p.b < 8) << "red only: " << p;
    EXPECT_GE(brightestRed(), 250);

    label->setVisible(false);
    render();
    EXPECT_TRUE(paintedBox().empty());
}

TEST_F(LabelDrawTest, ShadowAndTextFadeWithTheParent)
{
    // The expected red is 255 times colour times opacity. The shadow alone gives 0.7 * 0.5 * 255,
    // about 89, and under a parent at half opacity about 45.
    const struct {
        double parentAlpha;
        double r; // the text's own red: 0 leaves only the shadow to see
        bool shadow;
        int brightest;
    } cases[] = {
        {1.0, 1, false, 255},
        {0.5, 1, false, 128},
        {1.0, 0, true, 89}, // the default shadow: grey 0.7 at 0.5 opacity
        {0.5, 0, true, 45},
    };
    for (const auto& c : cases) {
        root->setAlpha(c.parentAlpha);
        label->setColour(c.r, 0, 0, 1);
        // The offset matters when the text is black: it covers part of its own shadow, and the
        // shifted rest is what gets measured.
        label->setShadow(c.shadow, 3, 3);
        render();
        EXPECT_NEAR(brightestRed(), c.brightest, 4) << c.parentAlpha << " shadow " << c.shadow;
    }
}

TEST_F(LabelDrawTest, TheShadowIsOffsetAndTheFontKeepsItsSpacing)
{
    Font* font = label->getFont();
    const float spacing = font->getLetterSpacing();
    label->setColour(1, 1, 1, 1);
    label->setLetterSpacing(true, 4);
    render();
    // The extent without a shadow, against which the second picture is compared.
    const Box plain = paintedBox();
    EXPECT_EQ(font->getLetterSpacing(), spacing);

    label->setShadow(true, 5, 7);
    label->setShadowColour(0, 1, 0, 1);
    render();
    const Box shadowed = paintedBox();
    EXPECT_EQ(shadowed.left, plain.left);
    EXPECT_EQ(shadowed.top, plain.top);
    // The box grows by exactly the shadow's offset, 5 to the right and 7 down. That holds only if
    // the shadow is spaced like the text; with the font's own spacing it would end further left.
    EXPECT_EQ(shadowed.right, plain.right + 5);
    EXPECT_EQ(shadowed.bottom, plain.bottom + 7);
    EXPECT_EQ(font->getLetterSpacing(), spacing);
}
