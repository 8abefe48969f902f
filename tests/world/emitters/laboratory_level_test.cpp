// The emitters of a laboratory level (laboratory_level.xml beside this file) with the
// creature definitions the game ships, run headless as the play screen runs them.
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "tests/support/log_capture.h"
#include "tests/world/emitters/emitter_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// 20 seconds of play at the fixture's frame time: past every scheduled entry.
constexpr int kFrames = 400;

// __FILE__ is the path the compiler was given, so the level is found next to this source and not
// in the working directory. If that path is relative, the test must run from a directory where it
// still resolves.
std::string levelPath()
{
    return (std::filesystem::path(__FILE__).parent_path() / "laboratory_level.xml").string();
}

// Keeps the game, the entity list and the parser of the fixture but swaps in real data. A test
// calls loadLevel once to fill the emitters, then fireShots in each frame to empty the shots the
// game has recorded.
class LaboratoryLevelTest : public EmitterTest {
protected:
    // The shipped pictures, animations and definitions instead of the fixture's own.
    void SetUp() override
    {
        EmitterTest::SetUp();
        // Each table is dropped before its source changes, so nothing loaded from the fixture's
        // data stays behind. The definitions are built after both, because they look up their
        // pictures and animations by name.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        AnimationDefs::destroy();
        AnimationDefs::setSource("");
        EntityDefs::setSourceFolder("");
        defs = std::make_unique<EntityDefs>();
        makeParticles();
        ASSERT_TRUE(list->buildGrid(game.levelWidth, game.levelHeight));
    }

    // An ASSERT in here leaves only this helper, not the test that called it. The caller therefore
    // has to check the number of emitters before it goes on.
    void loadLevel(const XmlDocument& level)
    {
        XmlElement root = level.rootElement();
        ASSERT_TRUE(root.isValid()) << levelPath();
        EXPECT_DOUBLE_EQ(getDouble(root, "width"), game.levelWidth);
        EXPECT_DOUBLE_EQ(getDouble(root, "height"), game.levelHeight);
        // The root remembers how far it has been read, so the same call both starts the loop and
        // moves it on.
        for (XmlElement element = root.nextChild("emitter"); element.isValid(); element = root.nextChild("emitter")) {
            std::string type;
            element.getString("type", type);
            std::unique_ptr<EntityEmitter> emitter = makeEmitter(type, &game, list.get(), defs.get(), &parser);
            ASSERT_NE(emitter, nullptr) << type;
            emitter->readEmitterXml(false, element);
            emitter->preloadGraphics();
            emitters.push_back(std::move(emitter));
        }
    }

    static double getDouble(const XmlElement& element, const char* name)
    {
        double value = 0.0;
        element.getDouble(name, value);
        return value;
    }

    // What the play screen does when an attacker fires: every shot emitter of that number.
    void fireShots()
    {
        // A shot goes to every emitter with its number, so one shot may set off several or none.
        // The list is cleared afterwards, or the next frame would fire the same shots again.
        for (const FakePlayScreen::Shot& shot : game.shots) {
            ++shotsFired;
            for (const auto& emitter : emitters) {
                if (emitter->getShotEmitNum() == shot.number)
                    emitter->fire(shot.origin, shot.angle);
            }
        }
        game.shots.clear();
    }

    int shotsFired = 0;
};

} // namespace

TEST_F(LaboratoryLevelTest, TheShippedCreaturesComeOutOfTheirEmittersAndAreCountedRight)
{
    ASSERT_NE(defs->findDef("spore"), nullptr) << "the shipped entitydefs.xml was not read";
    XmlDocument level(levelPath());
    // The capture starts before the level is loaded, so the check for complaints below covers the
    // reading of every emitter.
    LogCapture log;
    loadLevel(level);
    ASSERT_EQ(emitters.size(), 10u);
    for (const auto& emitter : emitters) {
        EXPECT_TRUE(emitter->canSpawn());
        EXPECT_FALSE(emitter->getSpecs().empty());
    }
    for (const char* complaint : {"Emitter", "Controllers:", "Paths:", "Entity filter", "XML:"})
        EXPECT_FALSE(log.contains(complaint)) << complaint;

    // The highest number alive per emitter, and the number alive in the frame before, which is
    // needed to notice a fall.
    std::vector<int> mostAlive(emitters.size(), 0);
    std::vector<int> lastAlive(emitters.size(), 0);
    int departures = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The order matters: shots recorded while entities are updated reach the emitters in the
        // same frame, before anything is counted.
        emitFrames();
        list->updateAll();
        fireShots();
        int counted = 0;
        for (size_t i = 0; i < emitters.size(); ++i) {
            const int live = emitters[i]->getLiveCount();
            // Compares the emitter's own counter with the entities that name it as their source.
            // Checking in each frame stops the test at the first one where they part.
            ASSERT_EQ(live, static_cast<int>(spawnedBy(emitters[i].get()).size()))
                << "emitter " << i << " of " << emitters[i]->getDef()->name << ", frame " << frame;
            mostAlive[i] = std::max(mostAlive[i], live);
            // Counts falls, not entities: going from 5 to 3 adds 1, and a death made up for by a
            // spawn in the same frame adds nothing. It is enough to prove that some left.
            departures += live < lastAlive[i] ? 1 : 0;
            lastAlive[i] = live;
            counted += live;
        }
        // The sum over the emitters must be the whole list, so no entity may exist without an
        // emitter or be counted by two.
        ASSERT_EQ(counted, list->getCount()) << "frame " << frame;
    }
    for (size_t i = 0; i < emitters.size(); ++i) {
        SCOPED_TRACE(emitters[i]->getDef()->name);
        EXPECT_EQ(emitters[i]->getScheduledCount(), 0);
        EXPECT_LE(mostAlive[i], emitters[i]->getMaxLive());
        EXPECT_GT(mostAlive[i], 0) << "it spawned";
    }
    EXPECT_GT(shotsFired, 0) << "the white blood cell fired its antiseptic";
    EXPECT_GT(departures, 0) << "some left the world, eaten or dried up";
}
