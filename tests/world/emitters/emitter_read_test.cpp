// What an emitter takes from its level element: the timed variants, and what it makes
// of bad values.
#include "tests/support/log_capture.h"
#include "tests/world/emitters/emitter_fixture.h"
#include "world/controllers/controller_recipe.h"
#include "world/emitters/emitter_side.h"
#include "world/emitters/emitter_spot.h"

#include <gtest/gtest.h>

namespace {

// Both names are defined so that entitydefta="other" would resolve if it were read. An emitter
// that still answers "blob" has therefore ignored the variant, not failed to find it.
class EmitterReadTest : public EmitterTest {
protected:
    void SetUp() override
    {
        EmitterTest::SetUp();
        useDefs(R"(<entitydef name="blob"/><entitydef name="other"/>)");
    }
};

// Each plain value differs from its ta partner, so a result tells which of the two was read. Two
// entries are special: maxliveta is no number, and posy has no variant at all. The variants of
// posx, the scheduled time and the controller speed are there to be ignored.
const char* const kTimedElement = R"(<emitter entitydef="blob" entitydefta="other"
    minarea="10" minareata="20" maxarea="10" maxareata="20" maxlive="7" maxliveta="lots"
    shadowx="0" shadowxta="4" posx="5" posxta="50" posy="6">
    <randomemit rate="1" rateta="2"/>
    <scheduledemit><emit time="3" timeta="4"/></scheduledemit>
    <controller type="movedirection" speed="30" speedta="60"/>
    </emitter>)";

} // namespace

TEST_F(EmitterReadTest, TheTimedModeReadsTheTaVariantsOfTheSpawnParametersOnly)
{
    // One element is read in both modes. The plain shadowx is 0, which gives no shadow, while
    // shadowxta is 4, which does, so hasShadow() reveals the mode as well as the numbers do.
    struct Case {
        bool timed;
        double area;
        double rate;
        bool shadow;
    } const cases[] = {{false, 10.0, 1.0, false}, {true, 20.0, 2.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timed ? "timed" : "casual");
        auto* emitter = load<EmitterSpot>("spot", kTimedElement, c.timed);
        EXPECT_DOUBLE_EQ(emitter->getMinArea(), c.area);
        EXPECT_DOUBLE_EQ(emitter->getMaxArea(), c.area);
        EXPECT_DOUBLE_EQ(emitter->getRandomRate(), c.rate);
        EXPECT_EQ(emitter->hasShadow(), c.shadow);
        EXPECT_EQ(emitter->getMaxLive(), 7) << "an unreadable variant falls back to the plain name";
        EXPECT_EQ(emitter->getDef(), def("blob")) << "the definition has no variant";
        EXPECT_DOUBLE_EQ(emitter->getSpot().x, 5.0) << "nor have the kind's own attributes";
        EXPECT_DOUBLE_EQ(emitter->getSpot().y, 6.0);
        // This must be an ASSERT: the next line indexes the first recipe, and an empty list would
        // be read out of bounds.
        ASSERT_EQ(emitter->getSpecs().size(), 1u);
        EXPECT_DOUBLE_EQ(emitter->getSpecs()[0]->speed, 30.0) << "nor have the controllers";
    }
}

TEST_F(EmitterReadTest, ShadowsNeedAnOffset)
{
    // An absent offset counts as 0, and one offset other than 0 is enough for a shadow. The -2 row
    // shows that the sign does not matter, so a test for "greater than 0" would be wrong.
    struct Case {
        const char* attributes;
        bool shadow;
    } const cases[] = {
        {"shadowx=\"0\" shadowy=\"0\"", false}, {"", false}, {"shadowx=\"3\"", true}, {"shadowy=\"-2\"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_EQ(load("spot", std::string("<emitter entitydef=\"blob\" ") + c.attributes + "/>")->hasShadow(),
                  c.shadow);
    }
}

TEST_F(EmitterReadTest, BadValuesAreLoggedAndTheRestLoads)
{
    // Every element holds one fault and a randomemit of rate 3 placed so that it is read after the
    // fault. The logged text is only a fragment of the message, but it quotes the offending value.
    // In the second row both areas are negative, and just the message about maxarea is counted.
    struct Case {
        const char* type;
        const char* element;
        const char* logged;
    } const cases[] = {
        {"spot", R"(<emitter entitydef="blob" minarea="-5" maxarea="10"><randomemit rate="3"/></emitter>)",
         "\"minarea\" -5 is negative"},
        {"spot", R"(<emitter entitydef="blob" minarea="-5" maxarea="-1"><randomemit rate="3"/></emitter>)",
         "\"maxarea\" -1 is negative"},
        {"spot", R"(<emitter entitydef="blob" minarea="50" maxarea="10"><randomemit rate="3"/></emitter>)",
         "\"minarea\" 50 is above \"maxarea\" 10"},
        {"spot", R"(<emitter entitydef="blob" maxlive="-3"><randomemit rate="3"/></emitter>)",
         "\"maxlive\" -3 is negative"},
        {"spot", R"(<emitter entitydef="blob"><sparkle/><randomemit rate="3"/></emitter>)",
         "unknown element <sparkle>"},
        {"spot", R"(<emitter entitydef="blob"><top/><randomemit rate="3"/></emitter>)", "unknown element <top>"},
        {"side", R"(<emitter entitydef="blob"><left min="40" max="-40"/><randomemit rate="3"/></emitter>)",
         "<left> edge has \"min\" 40 above \"max\" -40"},
        {"spot", R"(<emitter entitydef="blob"><controller type="movedirection" updateperiod="-1"/>
            <randomemit rate="3"/></emitter>)",
         "updateperiod -1 is negative"},
        {"spot", R"(<emitter entitydef="blob"><controller type="pathfollow"/><randomemit rate="3"/></emitter>)",
         "has no <pair>"},
        {"spot", R"(<emitter><randomemit rate="3"/></emitter>)", "has no \"entitydef\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // The capture is made anew for each row and before the load, so the count of 1 covers this
        // element alone.
        LogCapture log;
        EntityEmitter* emitter = load(c.type, c.element);
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_DOUBLE_EQ(emitter->getRandomRate(), 3.0) << "what follows the fault is still read";
        // These limits hold for every row, whichever value was bad: 0 <= smallest area <= largest
        // area, and a live limit that is not negative. The rest of the program can rely on them
        // after any load.
        EXPECT_GE(emitter->getMinArea(), 0.0);
        EXPECT_LE(emitter->getMinArea(), emitter->getMaxArea());
        EXPECT_GE(emitter->getMaxLive(), 0);
        // This matters for the row with updateperiod -1. Rows without a controller have no recipes
        // and pass through the loop untested.
        for (const auto& recipe : emitter->getSpecs())
            EXPECT_GE(recipe->updatePeriod, 0.0);
    }
}

TEST_F(EmitterReadTest, ReversedRangesSpawnBetweenTheirEnds)
{
    // Both ranges are written backwards. Reading swaps the ends instead of dropping them: 50 and
    // 10 become 10 to 50, and 40 and -40 become -40 to 40.
    auto* side = load<EmitterSide>("side", R"(<emitter entitydef="blob" minarea="50" maxarea="10">
        <left min="40" max="-40"/><randomemit rate="20"/></emitter>)");
    EXPECT_DOUBLE_EQ(side->getMinArea(), 10.0) << "the smaller end is the smallest spawn";
    EXPECT_DOUBLE_EQ(side->getMaxArea(), 50.0);
    EXPECT_DOUBLE_EQ(side->getEdgeMin(EmitterSide::kLeft), -40.0);
    EXPECT_DOUBLE_EQ(side->getEdgeMax(EmitterSide::kLeft), 40.0);
    // A frame lasts 0.05 s, so a rate of 20 comes to 20 x 0.05 = 1 spawn a frame, and 30 frames
    // must give exactly 30 entities.
    emitFrames(30);
    const std::vector<Entity*> spawned = spawnedBy(side);
    ASSERT_EQ(spawned.size(), 30u);
    // Both start far outside the range of 10 to 50, so the first entity replaces them.
    double least = 1e9;
    double most = -1e9;
    for (const Entity* entity : spawned) {
        EXPECT_GE(entity->getArea(), 10.0);
        EXPECT_LE(entity->getArea(), 50.0);
        EXPECT_GE(entity->getPosition().y, -40.0);
        EXPECT_LE(entity->getPosition().y, 40.0);
        least = std::min(least, entity->getArea());
        most = std::max(most, entity->getArea());
    }
    // The checks in the loop would also pass if all thirty areas were equal. These two ask for at
    // least one area in the lowest quarter of the range and one in the highest.
    EXPECT_LT(least, 20.0) << "the whole range is used";
    EXPECT_GT(most, 40.0);
}

TEST_F(EmitterReadTest, OnlyTheThreeKindsAreMade)
{
    LogCapture log;
    for (const char* type : {"side", "spot", "shot"})
        EXPECT_NE(makeEmitter(type, &game, list.get(), defs.get(), &parser), nullptr) << type;
    // The type must match exactly, so "Side" with a capital fails like an unknown word. One
    // capture serves all three, and the quoted name in the message keeps their counts apart.
    for (const char* type : {"", "Side", "pipe"}) {
        EXPECT_EQ(makeEmitter(type, &game, list.get(), defs.get(), &parser), nullptr) << type;
        EXPECT_EQ(log.count(std::string("emitter type \"") + type + "\""), 1) << type;
    }
}
