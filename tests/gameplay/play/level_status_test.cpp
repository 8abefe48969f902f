// The growth display: the size it reads toward the victory size, the bar that fills
// with the goo's length, the count of special things, and which of its parts each
// kind of goal shows.
#include "framework/gfx/image_maps.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/progress_bar.h"
#include "gameplay/play/level_status.h"
#include "tests/gameplay/play/hud_fixture.h"
#include "tests/support/log_capture.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

class LevelStatusTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        status = std::make_unique<LevelStatus>();
        root.addChild(status.get());
    }
    void TearDown() override
    {
        // The display is released before the base class takes down what its own SetUp made.
        status.reset();
        HudTest::TearDown();
    }

    // As the play screen sets a level's goals on loading it.
    void load(double multiplier, bool hasSize, double size, bool hasSpecials, int total, double gooArea)
    {
        // The reset comes first so that nothing of an earlier load remains. The size goal is set
        // before the specials, and that order decides which picture a level with both goals ends
        // up with.
        status->reset();
        status->setUnitMultiplier(multiplier);
        status->setVictorySize(hasSize, size);
        status->setSpecials(hasSpecials, total);
        status->setGrowth(gooArea);
        step();
    }

    // Compares the map as well as the index, since an index alone doesn't tell cells of different
    // maps apart. A cell the current art lacks is skipped, and "none" means that neither picture
    // is set.
    std::string pictureName() const
    {
        for (const char* name : {"gwguigrowthbar", "gwguinumbereaten"}) {
            const ImageCell* cell = ImageMaps::findCell(name);
            if (cell && status->getImageMap() == cell->getMap() && status->getCellIndex() == cell->getIndex())
                return name;
        }
        return "none";
    }

    std::unique_ptr<LevelStatus> status;
};

} // namespace

// A goal of 10000 at 0.01 metres per unit is one metre: the goo wins once its length
// reads as one metre at three digits, a little before its area reaches the goal.
TEST_F(LevelStatusTest, TheGooWinsWhenItsSizeReadsAsTheVictorySize)
{
    struct Case {
        double area;
        bool reached;
        const char* reads; // empty: reads as the target
    };
    // The length is the root of the area times the multiplier. The root of 9989 is 99.945, which
    // reads 99.9 centimetres; the root of 9991 is 99.955, which rounds to 100 centimetres and so
    // reads as the goal. At 25000 the length would be 1.58 metres, but the text stops at the goal.
    const Case cases[] = {
        {9989, false, "99.9 centimetres"},
        {9991, true, ""},
        {10000, true, ""},
        {25000, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        load(0.01, true, 10000, false, 0, 250);
        status->setGrowth(c.area);
        EXPECT_EQ(status->getTargetText(), "1 metres");
        EXPECT_EQ(status->isVictorySizeReached(), c.reached);
        const std::string reads = *c.reads ? c.reads : status->getTargetText();
        EXPECT_EQ(status->getSizeText(), reads);
        EXPECT_EQ(status->sizeLabel().getText(), reads);
        // Reaching the goal fills the bar completely, even at 9991, where the plain ratio of
        // lengths is 0.9995.
        if (c.reached) {
            EXPECT_EQ(status->growthBar().getValue(), 1.0);
        }
    }
}

// The bar has two values: the one set, which changes at once with the growth, and the one shown,
// which follows over the steps. The set value is the root of area over goal, so 2500 of 10000
// gives 0.5.
TEST_F(LevelStatusTest, TheBarFillsWithTheGoosLengthAndGlidesThere)
{
    load(0.01, true, 10000, false, 0, 0);
    EXPECT_EQ(status->growthBar().getShownValue(), 0.0);
    status->setGrowth(2500);
    EXPECT_DOUBLE_EQ(status->growthBar().getValue(), 0.5) << "a quarter of the area is half the length";
    // One step must land strictly between start and target, which tells a glide from a jump; the
    // three seconds after it are enough to arrive.
    step();
    EXPECT_GT(status->growthBar().getShownValue(), 0.0);
    EXPECT_LT(status->growthBar().getShownValue(), 0.5);
    run(3.0);
    EXPECT_DOUBLE_EQ(status->growthBar().getShownValue(), 0.5);
    // The root of 40000 over 10000 is 2, which is capped at a full bar.
    status->setGrowth(40000);
    EXPECT_EQ(status->growthBar().getValue(), 1.0);
    EXPECT_EQ(status->getSizeText(), status->getTargetText()) << "past the goal it reads exactly the goal";
}

TEST_F(LevelStatusTest, EachKindOfGoalShowsItsOwnParts)
{
    struct Case {
        const char* why;
        bool size, specials;
        const char* picture;
    };
    const Case cases[] = {
        {"size", true, false, "gwguigrowthbar"},
        {"specials", false, true, "gwguinumbereaten"},
        // Set in the order size, specials: the count's picture wins.
        {"both", true, true, "gwguinumbereaten"},
        // Keeps the picture it had: the constructor's.
        {"neither", false, false, "gwguigrowthbar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new display for every case, because a level with neither goal leaves the picture
        // alone: a reused one would still show the count's picture from the case before.
        status = std::make_unique<LevelStatus>();
        root.addChild(status.get());
        load(1, c.size, 100, c.specials, 4, 10);
        EXPECT_EQ(pictureName(), c.picture);
        EXPECT_EQ(status->growthBar().isVisible(), c.size);
        EXPECT_EQ(status->sizeLabel().isVisible(), c.size);
        EXPECT_EQ(status->specialBox().isVisible(), c.specials);
        EXPECT_EQ(status->countLabel().isVisible(), c.specials);
        EXPECT_EQ(status->totalLabel().isVisible(), c.specials);
    }
}

// The number shown is held between 0 and the total, so 9 of 5 shows 5 and -2 shows 0.
TEST_F(LevelStatusTest, TheSpecialsEatenShowWithinZeroAndTheTotal)
{
    load(1, false, 0, true, 5, 10);
    EXPECT_EQ(status->totalLabel().getText(), "5");
    EXPECT_EQ(status->countLabel().getText(), "0");
    struct Case {
        int eaten, shown;
    };
    for (const Case& c : {Case{3, 3}, Case{5, 5}, Case{9, 5}, Case{-2, 0}}) {
        status->setSpecialsEaten(c.eaten);
        EXPECT_EQ(status->getSpecialsShown(), c.shown) << c.eaten;
        EXPECT_EQ(status->countLabel().getText(), std::to_string(c.shown)) << c.eaten;
    }
}

TEST_F(LevelStatusTest, AResetForgetsTheLevelBefore)
{
    load(0.01, true, 10000, true, 5, 9000);
    status->setSpecialsEaten(4);
    // Gives the bar time to move away from 0; otherwise finding it empty after the reset would
    // prove nothing.
    run(2.0);
    status->reset();
    EXPECT_EQ(status->growthBar().getShownValue(), 0.0) << "the bar empties at once";
    EXPECT_EQ(status->getSizeText(), "");
    EXPECT_EQ(status->getTargetText(), "");
    EXPECT_EQ(status->countLabel().getText(), "0");
    EXPECT_FALSE(status->growthBar().isVisible());
    EXPECT_FALSE(status->countLabel().isVisible());
    EXPECT_FALSE(status->isVictorySizeReached()) << "no size goal is ever reached";
}

// The level file's numbers are not to be trusted: a goal of no size or below it, and
// areas that are not numbers, give a full or an empty bar and never a fault.
TEST_F(LevelStatusTest, AbsurdSizesGiveABarBetweenEmptyAndFull)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double goal, area, bar;
        bool reached;
    };
    // A goal of 0 or less counts as already reached, while a negative area or one that is not a
    // number counts as no growth. NaN equals nothing, itself included, so a NaN that got through
    // to the bar would fail the comparison with 0.
    const Case cases[] = {
        {0, 250, 1, true},
        {-50, 250, 1, true},
        {10000, -250, 0, false},
        {10000, nan, 0, false},
        {10000, std::numeric_limits<double>::infinity(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal << " " << c.area);
        load(0.01, true, c.goal, false, 0, c.area);
        EXPECT_EQ(status->growthBar().getValue(), c.bar);
        EXPECT_EQ(status->isVictorySizeReached(), c.reached);
    }
}

TEST_F(LevelStatusTest, WithoutItsArtTheDisplayStillCountsAndSaysWhatIsMissing)
{
    // The order matters: the display from SetUp goes before the art is replaced, and the log is
    // captured before the new one is built, because the constructor itself reports the missing
    // cells.
    status.reset();
    useArt("<imagemaps/>");
    LogCapture log;
    status = std::make_unique<LevelStatus>();
    root.addChild(status.get());
    EXPECT_TRUE(log.contains("Growth display: the art has no image-map cell \"gwguigrowthbar\""));
    EXPECT_TRUE(log.contains("\"gwguigrowthinnerbarmiddle\""));
    load(0.01, true, 10000, true, 3, 2500);
    EXPECT_TRUE(log.contains("\"gwguinumbereaten\""));
    EXPECT_EQ(status->getImageMap(), nullptr);
    status->setSpecialsEaten(2);
    EXPECT_EQ(status->countLabel().getText(), "2");
    // The fraction comes from the sizes alone, the root of 2500 over 10000, so it is right even
    // with no picture to draw it.
    EXPECT_EQ(status->growthBar().getValue(), 0.5);
}

// --- on the screen ---------------------------------------------------------------

TEST_F(HudDrawTest, TheBarFillsItsTroughFromTheLeftUnderTheSizeInWhite)
{
    LevelStatus status;
    root.addChild(&status);
    status.setUnitMultiplier(0.01);
    status.setVictorySize(true, 10000);
    status.setGrowth(2500);
    // The drawn bar shows the gliding value, so it must have settled at one half before the frame
    // is drawn and read back.
    run(3.0);
    frame();
    const Picture screen = readScreen();
    const int left = status.getScreenLeft(), top = status.getScreenTop();
    // The low limit on blue keeps the white text out of the box, which would otherwise stretch up
    // over the size label.
    const Box fill = screen.boxWhere([](const Rgba& c) { return c.r > 180 && c.g > 80 && c.g < 190 && c.b < 90; });
    ASSERT_FALSE(fill.empty()) << "the bar's orange fill";
    EXPECT_NEAR(fill.left - left, 20, 1);
    // The trough starts 20 pixels from the display's left and is 188 wide, so half full ends at 20
    // + 94 = 114.
    EXPECT_NEAR(fill.right - left, 20 + 188 / 2, 1) << "half the length";
    EXPECT_NEAR(fill.top - top, 30, 1);
    EXPECT_NEAR(fill.height(), 12, 1);
    const Box text = screen.boxWhere([](const Rgba& c) { return c.brightness() > 3 * 220; });
    ASSERT_FALSE(text.empty()) << "the size in white";
    // The text is centred on the whole trough, not on the filled half, and must end above the
    // fill.
    EXPECT_NEAR((text.left + text.right) / 2.0 - left, 113, 3);
    EXPECT_GE(text.top - top, 6);
    EXPECT_LT(text.bottom - top, fill.top - top);
}
