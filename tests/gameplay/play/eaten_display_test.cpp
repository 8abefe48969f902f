// The eaten pop-up: the name of what was eaten over one or two lines, the plate's
// tint, how it slides in, stays four seconds after the last thing and slides out,
// how it freezes while play is stopped, and the spinning picture on the screen.
#include "framework/gfx/font.h"
#include "framework/gfx/image_map.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "gameplay/play/eaten_display.h"
#include "tests/gameplay/play/hud_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_files.h"
#include "world/entities/entity_def.h"

#include <memory>
#include <string>

namespace {

// A kind with a name and colours and no picture of its own.
std::unique_ptr<EntityDef> kind(const std::string& displayName, EntityColour effect = {})
{
    auto def = std::make_unique<EntityDef>();
    def->name = "thing";
    def->displayName = displayName;
    def->effectColour = effect;
    return def;
}

// Runs the pop-up under the HUD root in simulated time. The pop-up asks the callback whether play
// is stopped, so a test freezes it by setting the stopped flag. The root gets a plain pointer,
// while the fixture keeps ownership.
class EatenDisplayTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        popUp = std::make_unique<EatenDisplay>([this] { return stopped; });
        root.addChild(popUp.get());
        step();
    }
    void TearDown() override
    {
        // The pop-up goes first, while the HUD it was built on still stands.
        popUp.reset();
        HudTest::TearDown();
    }

    void eat(const std::string& name, EntityColour effect = {})
    {
        // The fixture keeps every kind until the test ends, so a pop-up that still refers to an
        // earlier one stays valid. Growing the vector moves the pointers, not the kinds
        // themselves.
        kinds.push_back(kind(name, effect));
        popUp->show(*kinds.back(), EatenPicture{});
    }

    // Gives the three texts as "[single|first|second]". A name split over two lines leaves the
    // first place empty, as in "[|Dolphin|With Freakin' Lasers]".
    std::string labels() const
    {
        return "[" + popUp->nameLabel().getText() + "|" + popUp->firstLineLabel().getText() + "|" +
               popUp->secondLineLabel().getText() + "]";
    }

    // A slide is one transition with two effects, movement and fade, and both must match. With no
    // transition running the answer is false.
    bool slidingIn() const
    {
        const OGUI::Transition* t = popUp->getTransition();
        return t && t->getType() == OGUI::TransitionType::SlideIn &&
               t->getSecondType() == OGUI::TransitionType::AlphaIn;
    }
    bool slidingOut() const
    {
        const OGUI::Transition* t = popUp->getTransition();
        return t && t->getType() == OGUI::TransitionType::SlideOut &&
               t->getSecondType() == OGUI::TransitionType::AlphaOut;
    }
    // Visible alone is not enough, because the pop-up is also visible while it slides in or out.
    bool settledUp() const { return popUp->isVisible() && !popUp->getTransition(); }

    bool stopped = false;
    std::vector<std::unique_ptr<EntityDef>> kinds;
    std::unique_ptr<EatenDisplay> popUp;
};

} // namespace

// Each name replaces every label of the one before, whatever its shape.
TEST_F(EatenDisplayTest, EveryNameReplacesAllTheLabelsOfTheNameBefore)
{
    const std::string longWord = "Pneumonoultramicroscopicsilicovolcanoconiosis";
    struct Case {
        std::string name;
        const char* shape; // "one", "two" or "none"
    };
    // The rows run on one pop-up without a reset, and neighbouring rows mostly differ in shape, so
    // text left over from the row before shows up as a failure.
    const Case cases[] = {
        {"Amoeba", "one"}, {"Dolphin With Freakin' Lasers", "two"},          {longWord, "two"},
        {"", "none"},      {"Dorsal Death Star Destroyer Of Worlds", "two"}, {"Tardigrade", "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eat(c.name);
        step();
        const std::string shape = c.shape;
        EXPECT_EQ(popUp->nameLabel().getText(), shape == "one" ? c.name : "") << labels();
        EXPECT_EQ(popUp->firstLineLabel().getText().empty(), shape != "two") << labels();
        EXPECT_EQ(popUp->secondLineLabel().getText().empty(), shape != "two") << labels();
        // The limit here is the text box and not kLineWidth, because a line that is too wide even
        // when drawn tighter may still run up to the box's edge.
        for (const OGUI::Label* line : {&popUp->firstLineLabel(), &popUp->secondLineLabel()})
            EXPECT_LE(line->getWidth(), EatenDisplay::kTextBoxWidth) << line->getText();
        // Unused labels are cleared by emptying their text, so their alpha stays full as well.
        for (const OGUI::Label* label : {&popUp->nameLabel(), &popUp->firstLineLabel(), &popUp->secondLineLabel()})
            EXPECT_EQ(label->getAlpha(), 1.0);
    }
}

TEST_F(EatenDisplayTest, ALongNameWithoutABlankShowsThatNameOverBothLines)
{
    eat("Dolphin With Freakin' Lasers");
    const std::string word = "Hippopotomonstrosesquippedaliophobia";
    eat(word);
    step();
    // Joining the lines gives the exact word only if the break lost no letter and added no "..."
    // mark, and if nothing of the earlier name remained.
    const std::string shown = popUp->firstLineLabel().getText() + popUp->secondLineLabel().getText();
    EXPECT_EQ(shown, word) << "the word fits the two lines whole";
    EXPECT_LE(popUp->firstLineLabel().getWidth(), EatenDisplay::kLineWidth);
}

TEST_F(EatenDisplayTest, TwoWordsTooWideTogetherGoOnTwoLinesTighterOnlyWhenAWordNeedsIt)
{
    Font* font = popUp->nameLabel().getFont();
    ASSERT_NE(font, nullptr);
    eat("Dolphin With Freakin' Lasers");
    EXPECT_EQ(labels(), "[|Dolphin|With Freakin' Lasers]");
    // This is the width at the font's normal spacing. Whether it exceeds the line depends on the
    // font, so the tighter width is checked only when it does.
    const int second = font->getTextWidth("With Freakin' Lasers");
    step();
    if (second > EatenDisplay::kLineWidth) {
        EXPECT_LT(popUp->secondLineLabel().getWidth(), second) << "drawn tighter";
    }
    eat("Weaponized Smiles Forever");
    step();
    // Makes sure the whole name really is too wide for one line. Otherwise the split expected
    // below would have no cause.
    ASSERT_GT(font->getTextWidth("Weaponized Smiles Forever"), EatenDisplay::kLineWidth);
    EXPECT_EQ(labels(), "[|Weaponized|Smiles Forever]");
    EXPECT_EQ(popUp->secondLineLabel().getWidth(), font->getTextWidth("Smiles Forever")) << "at the font's spacing";
}

TEST_F(EatenDisplayTest, ThePlateIsAPaleFormOfTheEffectColour)
{
    struct Case {
        EntityColour effect;
        float r, g, b;
    };
    // The expected values fit a rule that keeps the hue, limits saturation to 0.3 and lifts the
    // largest channel to at least 0.7. Red keeps its 1 and the other channels rise to 0.7. In the
    // last row the largest channel, 0.55, becomes 0.7, so 0.5 becomes 0.5 / 0.55 * 0.7, about
    // 0.636.
    const Case cases[] = {
        {{1, 0, 0, 1}, 1.0f, 0.7f, 0.7f},
        {{0, 0, 0, 1}, 0.7f, 0.7f, 0.7f},
        {{1, 1, 1, 1}, 1.0f, 1.0f, 1.0f},
        {{0.5, 0.55, 0.5, 1}, 0.7f * 10 / 11, 0.7f, 0.7f * 10 / 11},
    };
    for (const Case& c : cases) {
        eat("Blob", c.effect);
        const EatenDisplay::Colour tint = popUp->plateTint();
        EXPECT_NEAR(tint.r, c.r, 1e-3);
        EXPECT_NEAR(tint.g, c.g, 1e-3);
        EXPECT_NEAR(tint.b, c.b, 1e-3);
        EXPECT_EQ(tint.a, 1.0f);
    }
}

TEST_F(EatenDisplayTest, ItSlidesInStaysFourSecondsAndSlidesOut)
{
    EXPECT_FALSE(popUp->isVisible());
    eat("Amoeba");
    EXPECT_TRUE(slidingIn());
    EXPECT_EQ(popUp->getTransition()->getDuration(), EatenDisplay::kSlideSeconds);
    run(0.3);
    EXPECT_TRUE(settledUp());
    // 3.9 seconds have passed since the thing was eaten. The four seconds include the slide in, so
    // the slide out has begun by 4.1.
    run(3.6);
    EXPECT_TRUE(settledUp()) << "still up just before four seconds";
    run(0.2);
    EXPECT_TRUE(slidingOut());
    run(0.3);
    EXPECT_FALSE(popUp->isVisible());
}

TEST_F(EatenDisplayTest, ASecondThingKeepsItUpWithoutANewSlide)
{
    eat("Amoeba");
    run(1.0);
    eat("Tardigrade");
    EXPECT_EQ(popUp->getTransition(), nullptr) << "already up: only the content changes";
    EXPECT_EQ(popUp->nameLabel().getText(), "Tardigrade");
    // This is 4.9 seconds after the first thing but only 3.9 after the second, so the pop-up would
    // already be leaving if the second had not restarted the count.
    run(3.9);
    EXPECT_TRUE(settledUp()) << "four seconds count from the second";
    run(0.2);
    EXPECT_TRUE(slidingOut());
}

TEST_F(EatenDisplayTest, AThingEatenWhileItLeavesBringsItBackOnceItHasLeft)
{
    eat("Amoeba");
    run(4.1);
    ASSERT_TRUE(slidingOut());
    // At 4.1 seconds the slide out is under way. The new thing waits for it to end, and only then
    // does the pop-up slide in again.
    eat("Tardigrade");
    EXPECT_TRUE(slidingOut()) << "the slide out is not cut short";
    run(0.3);
    EXPECT_TRUE(popUp->isVisible());
    // How much of the 0.3 seconds went to the rest of the slide out is not fixed, so the new slide
    // in may be running or already over.
    EXPECT_TRUE(slidingIn() || settledUp());
    run(1.0);
    EXPECT_TRUE(settledUp());
    EXPECT_EQ(popUp->nameLabel().getText(), "Tardigrade");
}

TEST_F(EatenDisplayTest, WhilePlayIsStoppedItNeitherSpinsNorTimesOut)
{
    eat("Amoeba");
    run(3.0);
    const double angle = popUp->getSpinAngle();
    stopped = true;
    run(10.0);
    EXPECT_TRUE(settledUp());
    EXPECT_EQ(popUp->getSpinAngle(), angle);
    EXPECT_NEAR(popUp->getTimeSinceShown(), 3.0, 0.02);
    stopped = false;
    // Three seconds before the stop and 1.1 after it make 4.1 of play, just past the limit. The
    // ten stopped seconds count for nothing.
    run(1.1);
    EXPECT_TRUE(slidingOut() || !popUp->isVisible());
}

TEST_F(EatenDisplayTest, ThePictureTurnsThirtyDegreesASecondAndStaysWithinOneTurn)
{
    eat("Amoeba");
    step();
    // The angle falls from zero and wraps, so the first step lands just under 360 and not just
    // under zero.
    EXPECT_NEAR(popUp->getSpinAngle(), 360 - 30 * kStep, 1e-9);
    for (int i = 0; i < 2000; ++i) {
        step();
        ASSERT_GE(popUp->getSpinAngle(), 0.0);
        // 360 itself is excluded, since a full turn has to wrap to 0.
        ASSERT_LT(popUp->getSpinAngle(), 360.0);
    }
}

TEST_F(EatenDisplayTest, AVictimWithoutAKindIsLoggedAndChangesNothing)
{
    eat("Amoeba");
    // Capturing starts after the ordinary meal, so the message can only come from the call with no
    // victim.
    LogCapture log;
    popUp->show(nullptr);
    EXPECT_TRUE(log.contains("Eaten pop-up: something without a kind was eaten"));
    EXPECT_EQ(popUp->nameLabel().getText(), "Amoeba");
}

TEST_F(EatenDisplayTest, WithoutItsArtThePopUpStillNamesWhatWasEaten)
{
    // The old pop-up is dropped before the art it was built with is replaced.
    popUp.reset();
    useArt("<imagemaps/>");
    // The missing cell is reported while the pop-up is being constructed, so the capture has to be
    // in place first.
    LogCapture log;
    popUp = std::make_unique<EatenDisplay>([] { return false; });
    EXPECT_TRUE(log.contains("Eaten pop-up: the art has no image-map cell \"gwguieat\""));
    root.addChild(popUp.get());
    eat("Amoeba");
    run(0.5);
    EXPECT_TRUE(settledUp());
    EXPECT_EQ(popUp->nameLabel().getText(), "Amoeba");
}

// --- on the screen ---------------------------------------------------------------

namespace {

// Draws the pop-up for real and reads the pixels back. Each test goes through shownWith, and a
// test that needs a picture makes its map with picture() first. The kind's effect colour is pure
// blue, which gives the plate a tint the tests can recognise.
class EatenDisplayDrawTest : public HudDrawTest {
protected:
    void SetUp() override
    {
        HudDrawTest::SetUp();
        popUp = std::make_unique<EatenDisplay>([] { return false; });
        root.addChild(popUp.get());
        def = kind("Amoeba", {0, 0, 1, 1});
    }
    void TearDown() override
    {
        // The pop-up may still point at the picture's map, so it has to go before the map. Left to
        // the order of the members, the map, declared last, would be destroyed first.
        popUp.reset();
        map.reset();
        HudDrawTest::TearDown();
    }

    // A map of one picture in the test folder, with one cell as given.
    ImageMap& picture(const Picture& art, int x1, int y1, int x2, int y2)
    {
        // The file has to be on disk before the map loads it. The map returned belongs to the
        // fixture, and another call to this method would replace it.
        writePicture(folder + "victim.png", art);
        map = std::make_unique<ImageMap>(folder, "victim");
        map->markNeeded(1);
        map->ensureLoaded();
        map->takeTextureSize();
        map->addCell(x1, y1, x2, y2);
        return *map;
    }

    // Shown with the picture and settled, still, drawn on black.
    Picture shownWith(ImageMap* art, int cell)
    {
        // Half a second outlasts the slide in and is far from the four-second limit, so the frame
        // shows the pop-up at rest. On later calls it is already up and only its content changes.
        popUp->show(*def, EatenPicture{art, cell, false, false});
        run(0.5);
        frame();
        return readScreen();
    }

    std::unique_ptr<EatenDisplay> popUp;
    std::unique_ptr<EntityDef> def;
    std::unique_ptr<ImageMap> map;
};

} // namespace

TEST_F(EatenDisplayDrawTest, ThePictureIsFiftyPixelsAcrossOnTheDishAtTheLeft)
{
    // A round picture, so its size on the screen is the same at any turn.
    Picture disc(20, 10, kClear);
    // The disc is ten pixels across and is shifted five columns to the right, which centres it in
    // the 20 by 10 cell. Off centre, it would circle the dish as the picture turns.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if ((x - 4.5) * (x - 4.5) + (y - 4.5) * (y - 4.5) <= 25)
                disc.set(x + 5, y, kRed);
    ImageMap& art = picture(disc, 0, 0, 20, 10);
    const Picture screen = shownWith(&art, 0);
    const int left = popUp->getScreenLeft(), top = popUp->getScreenTop();
    const Box red = screen.boxWhere([](const Rgba& c) { return c.r > 200 && c.g < 60 && c.b < 60; });
    ASSERT_FALSE(red.empty());
    // Taken relative to the pop-up's corner, so the check does not depend on where the pop-up sits
    // on the screen.
    const double centreX = (red.left + red.right) / 2.0 - left, centreY = (red.top + red.bottom) / 2.0 - top;
    EXPECT_NEAR(centreX, 30, 2);
    EXPECT_NEAR(centreY, 30, 2);
    // The cell's larger side, 20, becomes 50: the disc of 10 becomes 25.
    EXPECT_NEAR(red.width(), 25, 3);
    EXPECT_NEAR(red.height(), 25, 3);
    // The tag to the right is tinted with a pale blue.
    const Rgba plate = screen.at(left + 200, top + 12);
    EXPECT_GT(plate.b, plate.r + 20) << plate;
    EXPECT_GT(plate.brightness(), 3 * 150) << plate;
}

// A picture whose cell has no size, or a cell the map does not have, is left out.
TEST_F(EatenDisplayDrawTest, APictureOfNoSizeIsLeftOutRatherThanScaledWithoutBound)
{
    // The reference is the same pop-up without any picture, and each case below must look like it.
    const Picture plain = shownWith(nullptr, -1);
    ImageMap& art = picture(Picture(8, 8, kRed), 0, 0, 0, 0);
    // Cell 0 exists but has no width or height, so fitting its larger side to 50 pixels would
    // divide by zero. Cell 5 lies past the map's only cell, and -1 lies before it.
    for (int cell : {0, 5, -1}) {
        SCOPED_TRACE(cell);
        const Picture screen = shownWith(&art, cell);
        // A picture blown up out of bounds would paint beyond the pop-up and widen this box. The
        // pixel compared next is the middle of the dish, where a normal picture would appear.
        EXPECT_EQ(screen.paintedBox(kBlack), plain.paintedBox(kBlack));
        EXPECT_TRUE(nearColour(screen.at(popUp->getScreenLeft() + 30, popUp->getScreenTop() + 30),
                               plain.at(popUp->getScreenLeft() + 30, popUp->getScreenTop() + 30), kRoundingTolerance));
    }
}

TEST_F(EatenDisplayDrawTest, TheNameIsWrittenInBlackOnThePlate)
{
    const Picture screen = shownWith(nullptr, -1);
    const int left = popUp->getScreenLeft(), top = popUp->getScreenTop();
    // Copies out only the text area, which starts 60 pixels right of and 8 below the pop-up's
    // corner. This keeps the black screen around the pop-up from counting as ink.
    Picture text(170, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 170; ++x)
            text.set(x, y, screen.at(left + 60 + x, top + 8 + y));
    const Box ink = text.boxWhere([](const Rgba& c) { return c.brightness() < 150; });
    ASSERT_FALSE(ink.empty()) << "the name is drawn";
    // The text area is 170 pixels wide, so its middle is at 85.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 85, 3) << "centred in the text box";
}
