// The emitters a level makes, and the least area they emit for the nothing-smaller test.
#include "tests/gameplay/play/level_fixture.h"
#include "tests/support/log_capture.h"
#include "world/emitters/emitter_shot.h"
#include "world/emitters/emitter_side.h"
#include "world/emitters/emitter_spot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The definition "blob" is one of the two the fixture sets up, so emitters made from this text can
// find it. The type is left to the attributes, which lets a test omit it or give an unknown one.
std::string emitter(const std::string& attributes, const std::string& children = "")
{
    return "<emitter entitydef=\"blob\" " + attributes + ">" + children + "</emitter>";
}

// The randomemit child is what makes the emitter count toward the smallest emitted area. The
// maximum of 1000000 lies above every minimum the tests pass, the largest being 200000.
std::string randomEmitter(const char* minArea)
{
    return emitter(std::string("type=\"spot\" maxarea=\"1000000\" minarea=\"") + minArea + "\"",
                   "<randomemit rate=\"1\"/>");
}

} // namespace

// Five emitters are written but the "bogus" type and the missing one make nothing, so the spot
// ends up at index 1 and the shot at index 2.
TEST_F(LevelTest, EachEmitterOfAKnownTypeJoinsTheList)
{
    const std::string text = levelText("", emitter(R"(type="side")") + emitter(R"(type="bogus")") + emitter("") +
                                               emitter(R"(type="spot" minarea="10" minareata="20" maxarea="50")") +
                                               emitter(R"(typeta="side" type="shot")") + R"(<goo/>)");
    const Level& read = load(text);
    EXPECT_TRUE(read.isLoaded());
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(emitters.size(), 3u);
    EXPECT_NE(dynamic_cast<EmitterSide*>(emitters[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<EmitterSpot*>(emitters[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<EmitterShot*>(emitters[2].get()), nullptr) << "the type has no timed name";
    EXPECT_EQ(emitters[1]->getMinArea(), 10.0);
    EXPECT_NE(emitters[1]->getDef(), nullptr) << "the emitters use the level's definitions";

    // The fixture empties the emitter list before each load, so the count is three again and not
    // six.
    load(text, GameMode::Timed);
    ASSERT_EQ(emitters.size(), 3u);
    EXPECT_EQ(emitters[1]->getMinArea(), 20.0) << "the emitter reads with the level's mode";
    EXPECT_NE(dynamic_cast<EmitterShot*>(emitters[2].get()), nullptr);
}

// An emitter element of an unknown type is no better than none: both levels load, and both log
// that nothing is emitted.
TEST_F(LevelTest, ALevelWithoutEmittersSaysSo)
{
    const std::string levels[] = {levelText("", "<goo/>"), levelText("", emitter(R"(type="none")") + "<goo/>")};
    for (const std::string& text : levels) {
        SCOPED_TRACE(text);
        LogCapture log;
        load(text);
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(emitters.empty());
        EXPECT_TRUE(log.contains("makes no emitter"));
    }
}

// With the check on, the value starts at 100000 and is lowered by each random emitter with a
// smaller minimum: 30, 10 and 20 give 10. The side emitter's 1 is ignored because it has no
// randomemit, and 200000 cannot raise the start. With the check off the value is 0.
TEST_F(LevelTest, TheSmallestEmittedAreaIsTheLeastOfTheRandomEmitters)
{
    struct Smallest {
        const char* what;
        std::string attributes;
        // Held as a string because the helpers return temporaries, whose text a plain pointer
        // would outlive.
        std::string children;
        double area;
    };
    const Smallest cases[] = {
        {"check off", R"(smallerentitycheck="false")", randomEmitter("30"), 0.0},
        {"no random emitter", R"(smallerentitycheck="true")", emitter(R"(type="spot" minarea="1")"), 100000.0},
        {"no emitter at all", R"(smallerentitycheck="true")", "", 100000.0},
        {"least of the random ones", R"(smallerentitycheck="true")",
         randomEmitter("30") + randomEmitter("10") + emitter(R"(type="side" minarea="1")") + randomEmitter("20"), 10.0},
        {"above the start", R"(smallerentitycheck="true")", randomEmitter("200000"), 100000.0},
    };
    for (const Smallest& c : cases) {
        SCOPED_TRACE(c.what);
        const Level& read = load(levelText(c.attributes, c.children + "<goo/>"));
        EXPECT_EQ(read.getSmallestEmittedArea(), c.area);
    }
}
