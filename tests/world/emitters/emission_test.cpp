// When emitters spawn: random emission by rate, period and live limit, and the schedule.
#include "tests/world/emitters/emitter_fixture.h"
#include "world/controllers/controller_recipe.h"

#include <gtest/gtest.h>

namespace {

class EmissionTest : public EmitterTest {
protected:
    void SetUp() override
    {
        EmitterTest::SetUp();
        useDefs(R"(<entitydef name="blob"/>)");
    }

    // Both texts go into the XML as they are, so attributes must be complete name="value" pairs.
    // Equal minimum and maximum areas fix the size of what is spawned.
    EntityEmitter* randomSpot(const std::string& attributes, const std::string& rate)
    {
        return load("spot", "<emitter entitydef=\"blob\" minarea=\"10\" maxarea=\"10\" " + attributes +
                                "><randomemit rate=\"" + rate + "\"/></emitter>");
    }
};

} // namespace

TEST_F(EmissionTest, TheRateDecidesWhetherAFrameEmits)
{
    // The frame is kStep (0.05 s) long, so a rate of 20 gives one emission a frame.
    struct Case {
        // Emissions per second. At 35 a frame is worth 35 x 0.05 = 1.75 emissions, yet it gives
        // just one; at 0 or below nothing comes.
        const char* rate;
        const char* attributes;
        int frames;
        int spawned;
    } const cases[] = {
        {"0", "", 40, 0},
        {"-5", "", 40, 0},
        {"20", "", 10, 10},
        {"35", "", 10, 10},
        {"20", "maxlive=\"4\"", 10, 4},
        // Emits in frames 1, 4, 7 and 10.
        {"20", "minemitperiod=\"0.12\"", 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("rate ") + c.rate + " " + c.attributes);
        EntityEmitter* emitter = randomSpot(c.attributes, c.rate);
        // The emitters of earlier cases are still in the fixture, so only this one is run, and
        // spawnedBy counts only its entities.
        emitFrames(emitter, c.frames);
        // This holds even for the rates 0 and -5: having the element is what counts, not whether
        // it ever emits.
        EXPECT_TRUE(emitter->hasRandomEmit());
        EXPECT_EQ(static_cast<int>(spawnedBy(emitter).size()), c.spawned);
        EXPECT_EQ(emitter->getLiveCount(), c.spawned);
    }
}

TEST_F(EmissionTest, TheFirstRandomEmissionIsNotHeldBackByThePeriod)
{
    EntityEmitter* emitter = randomSpot("minemitperiod=\"5\"", "20");
    emitFrames();
    EXPECT_EQ(emitter->getLiveCount(), 1);
    emitFrames(99);
    EXPECT_EQ(emitter->getLiveCount(), 1) << "4.95 s later the period still holds";
    // Two frames reach 5.05 s after the first emission, so the result does not hang on twenty-fold
    // sums of 0.05 meeting 5 exactly.
    emitFrames(2);
    EXPECT_EQ(emitter->getLiveCount(), 2);
}

TEST_F(EmissionTest, AFullEmitterWaitsUntilOneOfItsEntitiesLeaves)
{
    EntityEmitter* emitter = randomSpot("maxlive=\"3\"", "20");
    emitFrames(10);
    ASSERT_EQ(spawnedBy(emitter).size(), 3u);
    // The live count drops at once, but the entity stays in the list until updateAll sweeps it
    // out.
    spawnedBy(emitter).front()->removeFromWorld();
    EXPECT_EQ(emitter->getLiveCount(), 2);
    list->updateAll();
    EXPECT_EQ(list->getCount(), 2);
    emitFrames();
    EXPECT_EQ(emitter->getLiveCount(), 3);
    EXPECT_EQ(spawnedBy(emitter).size(), 3u);
    // The one free place was refilled in the frame before, so five more frames at one emission
    // each add nothing.
    emitFrames(5);
    EXPECT_EQ(list->getCount(), 3);
}

TEST_F(EmissionTest, ScheduledEntriesComeOutInFileOrderAndMoveLaterPathStarts)
{
    // A quarter second is exact in binary, so the entry times fall exactly on frames: 0.5 s on the
    // second, 1 s on the fourth and 2 s on the eighth.
    FrameTimer::instance()->setDelta(0.25);
    EntityEmitter* emitter = load("spot", R"(<emitter entitydef="blob" minarea="10" maxarea="10" maxlive="1">
        <scheduledemit><emit time="1"/><emit time="0.5" pathpos="0.5"/><emit time="2"/></scheduledemit>
        <controller type="pathfollow" speed="10"><pair x1="-200" y1="0" x2="200" y2="0"/></controller>
        </emitter>)");
    ASSERT_EQ(emitter->getScheduledCount(), 3);
    const CurvePath* path = emitter->getSpecs().at(0)->path.get();
    ASSERT_NE(path, nullptr);

    emitFrames(2);
    EXPECT_EQ(list->getCount(), 0) << "at 0.5 s the second entry waits for the first";
    emitFrames(2);
    ASSERT_EQ(list->getCount(), 2) << "both at 1 s";
    EXPECT_EQ(emitter->getScheduledCount(), 1);
    EXPECT_DOUBLE_EQ(listed(0)->getPosition().x, path->pointAt(0.0).x) << "the first entry's own start";
    EXPECT_DOUBLE_EQ(listed(1)->getPosition().x, path->pointAt(0.5).x);
    // The second entry's pathpos was written into the shared spec. The third entry names none and
    // so starts there too.
    EXPECT_DOUBLE_EQ(emitter->getSpecs().at(0)->initialPathPosition, 0.5);

    emitFrames(4);
    ASSERT_EQ(list->getCount(), 3) << "the schedule ignores maxlive";
    EXPECT_DOUBLE_EQ(listed(2)->getPosition().x, path->pointAt(0.5).x) << "later emissions keep 0.5";
    EXPECT_EQ(emitter->getScheduledCount(), 0);
    emitFrames(8);
    EXPECT_EQ(list->getCount(), 3);
}
