/*
 * Drives a particle pool through its whole cycle: acquire hands out a reset particle, the caller
 * fills it in, activate puts it in the active list, and updateAll ages it until it is free again.
 * The order matters, because acquire clears the life, and a particle acquired but not activated is
 * taken back by the next update. Time comes from FrameTimer::currentDelta, which the fixture pins
 * to one step, so positions and fades can be compared exactly.
 */
#include "world/particles/particle_pool.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/image_maps.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr double kStep = 0.25; // a power of two, so ages add up exactly
constexpr int kWorldPool = 300;

// The pool looks its art up in a list of the test's own; no picture and no window is
// needed to hand particles out and move them.
class ParticlePoolTest : public testing::Test {
protected:
    void SetUp() override
    {
        FrameTimer::currentDelta = kStep;
        // The sheet is 64 x 32 with cells of 32 x 32, so it holds two. Setting the source does not
        // read the list yet; the first pool's lookup does.
        const std::string list = testFolder() + "imagemaps.xml";
        writeText(list, R"(<imagemaps><imagemap name="particles" filename="parts" width="64" height="32">
            <cellgrid width="32" height="32"/></imagemap></imagemaps>)");
        ImageMaps::setSource(list, testFolder());
    }

    void TearDown() override
    {
        // Drops the loaded maps, so that the next test starts with none and its own source is
        // read.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
    }

    // Acquires and activates one particle living life seconds.
    static Particle* emit(ParticlePool& pool, float life, Vector2 velocity = {})
    {
        // The fields are set between acquire and activate, since acquire sets life back to 0. A
        // full pool gives null, which is passed on to the caller.
        Particle* particle = pool.acquire();
        if (!particle)
            return nullptr;
        particle->cell = 0;
        particle->life = life;
        particle->velocity = velocity;
        pool.activate(particle);
        return particle;
    }

    static void expectAllAccountedFor(const ParticlePool& pool)
    {
        // Called once nothing is left between acquire and activate: after an update, or with the
        // acquired ones already active.
        EXPECT_EQ(pool.getFreeCount() + pool.getActiveCount(), pool.getCapacity()) << "a particle went missing";
    }
};

} // namespace

TEST_F(ParticlePoolTest, MakesTheParticlesItIsAskedFor)
{
    LogCapture log;
    ASSERT_FALSE(ImageMaps::exists());
    struct Case {
        int count, made;
    };
    // Zero and negative counts give an empty pool, whose acquire is null straight away; 1 << 30 is
    // cut to the limit of 10000 instead of being refused.
    const Case cases[] = {{kWorldPool, kWorldPool}, {1, 1}, {0, 0}, {-5, 0}, {1 << 30, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ParticlePool pool(nullptr, c.count);
        EXPECT_EQ(pool.getCapacity(), c.made);
        EXPECT_EQ(pool.getFreeCount(), c.made);
        EXPECT_EQ(pool.getActiveCount(), 0);
        if (c.made == 0) {
            EXPECT_EQ(pool.acquire(), nullptr);
        }
    }
    EXPECT_TRUE(log.contains("Particles: a pool of 1073741824 particles is too many; made with 10000"));
    // Made at start-up, the pool's lookup is what reads the image maps.
    EXPECT_TRUE(ImageMaps::exists());
    EXPECT_EQ(ImageMaps::findMap("particles"), ParticlePool(nullptr, 1).getImageMap());
}

TEST_F(ParticlePoolTest, AcquireResetsAllButPositionAndVelocity)
{
    ParticlePool pool(nullptr, 1);
    Particle* first = pool.acquire();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pool, &pool);
    EXPECT_EQ(first->imageMap, pool.getImageMap());
    EXPECT_EQ(first->position.x, 0.0);
    EXPECT_EQ(first->velocity.y, 0.0);

    first->imageMap = nullptr;
    first->cell = 4;
    first->position = {10, 20};
    first->velocity = {-3, 4};
    first->colour = {0.1f, 0.2f, 0.3f, 0.4f};
    first->size = 9;
    first->rotation = 45;
    // With a life of one step the first update brings the age to 0.25, equal to the life, and
    // moves x to 10 - 3 * 0.25 = 9.25. The second finds the life over and frees the particle
    // without moving it.
    first->life = static_cast<float>(kStep);
    first->additive = true;
    pool.activate(first);
    pool.updateAll();
    pool.updateAll(); // its life is over: finished and free again

    Particle* again = pool.acquire();
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->imageMap, pool.getImageMap());
    EXPECT_EQ(again->cell, -1);
    EXPECT_EQ(again->position.x, 10 - 3 * kStep) << "kept from its last use";
    EXPECT_EQ(again->velocity.x, -3.0);
    EXPECT_EQ(again->colour.r, 1.0f);
    EXPECT_EQ(again->colour.a, 1.0f);
    EXPECT_EQ(again->fade, 1.0f);
    EXPECT_EQ(again->size, 1.0f);
    EXPECT_EQ(again->rotation, 1.0f);
    EXPECT_EQ(again->age, 0.0f);
    EXPECT_EQ(again->life, 0.0f);
    EXPECT_FALSE(again->additive);
    EXPECT_FALSE(again->finished);
}

TEST_F(ParticlePoolTest, ParticlesAgeMoveFadeAndFinish)
{
    ParticlePool pool(nullptr, 4);
    Particle* particle = emit(pool, 1.0f, {8, -4});
    struct Frame {
        double x, y;
        float fade;
        bool active;
    };
    // 0.25 s a frame over a life of 1 s; at an age equal to its life it is still there, faded out.
    const Frame frames[] = {
        {2, -1, 0.75f, true}, {4, -2, 0.5f, true}, {6, -3, 0.25f, true}, {8, -4, 0.0f, true}, {8, -4, 0.0f, false}};
    // Each update adds velocity times 0.25, so {8, -4} moves the particle by 2 and -1; the fade is
    // the share of life left. The fifth update ends it and leaves position and fade alone. It can
    // still be read then, because the pool resets a particle on acquire, not on release.
    for (const Frame& f : frames) {
        pool.updateAll();
        SCOPED_TRACE(testing::Message() << "age " << particle->age);
        EXPECT_EQ(particle->position.x, f.x);
        EXPECT_EQ(particle->position.y, f.y);
        EXPECT_EQ(particle->fade, f.fade);
        EXPECT_EQ(pool.getActiveCount(), f.active ? 1 : 0);
        EXPECT_EQ(particle->finished, !f.active);
    }
    expectAllAccountedFor(pool);
}

TEST_F(ParticlePoolTest, LifeWithoutLengthEndsAtTheFirstUpdateWithoutMoving)
{
    // NaN compares false with everything, so a plain age > life test would keep such a particle
    // for ever.
    const float lives[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float life : lives) {
        SCOPED_TRACE(life);
        ParticlePool pool(nullptr, 2);
        Particle* particle = emit(pool, life, {100, 100});
        // One move at velocity 100 would take x from 5 to 30, so an unchanged 5 shows that the end
        // of life is checked before the move.
        particle->position = {5, 5};
        pool.updateAll();
        EXPECT_TRUE(particle->finished);
        EXPECT_EQ(particle->position.x, 5.0);
        EXPECT_EQ(pool.getActiveCount(), 0);
        EXPECT_EQ(pool.getFreeCount(), 2);
    }
}

TEST_F(ParticlePoolTest, FullPoolGivesNothingUntilAnUpdateFreesSome)
{
    ParticlePool pool(nullptr, kWorldPool);
    // A set, so a particle handed out twice leaves the size short of 300.
    std::set<Particle*> distinct;
    for (int i = 0; i < kWorldPool; ++i) {
        // Every tenth lives a single frame.
        Particle* particle = emit(pool, i % 10 == 0 ? 0.1f : 10.0f);
        ASSERT_NE(particle, nullptr) << i;
        distinct.insert(particle);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kWorldPool));
    EXPECT_EQ(pool.acquire(), nullptr);
    EXPECT_EQ(pool.getActiveCount(), kWorldPool);

    // A life of 0.1 is shorter than the step of 0.25, so the 30 particles with i = 0, 10, up to
    // 290 end in this single update.
    pool.updateAll();
    EXPECT_EQ(pool.getFreeCount(), kWorldPool / 10);
    expectAllAccountedFor(pool);
    for (int i = 0; i < kWorldPool / 10; ++i)
        EXPECT_NE(emit(pool, 10.0f), nullptr) << i;
    EXPECT_EQ(pool.acquire(), nullptr);
    expectAllAccountedFor(pool);
}

TEST_F(ParticlePoolTest, ActiveListKeepsActivationOrderAndFreedOnesComeBackLastFirst)
{
    ParticlePool pool(nullptr, 5);
    Particle* a = emit(pool, 0.1f);
    Particle* b = emit(pool, 10.0f);
    Particle* c = emit(pool, 0.1f);
    Particle* d = emit(pool, 10.0f);
    pool.updateAll();
    // Taking out a and c must close the gaps without swapping, so b stays ahead of d.
    EXPECT_EQ(pool.getActive(), (std::vector<Particle*>{b, d}));
    // a was freed before c, so c is acquired first.
    EXPECT_EQ(pool.acquire(), c);
    pool.activate(c);
    EXPECT_EQ(pool.acquire(), a);
    pool.activate(a);
    EXPECT_EQ(pool.getActive(), (std::vector<Particle*>{b, d, c, a}));
}

TEST_F(ParticlePoolTest, ClearFreesEverythingFirstActiveOnTop)
{
    ParticlePool pool(nullptr, 4);
    Particle* first = emit(pool, 10.0f);
    emit(pool, 10.0f);
    emit(pool, 10.0f);
    pool.acquire(); // never activated
    pool.clear();
    EXPECT_EQ(pool.getActiveCount(), 0);
    EXPECT_EQ(pool.getFreeCount(), 4);
    // Freed particles come back last first, so clear has to put the first active one back last.
    EXPECT_EQ(pool.acquire(), first);
}

TEST_F(ParticlePoolTest, AcquiredButNeverActivatedParticlesComeBack)
{
    ParticlePool pool(nullptr, 3);
    for (int frame = 0; frame < 100; ++frame) {
        Particle* kept = pool.acquire();
        ASSERT_NE(kept, nullptr) << "frame " << frame;
        // Neither particle is activated. If updates did not take them back, the first frame would
        // use two of the three and the second frame the last, and the third frame would get null.
        pool.acquire();
        pool.updateAll();
        expectAllAccountedFor(pool);
    }
    EXPECT_EQ(pool.getFreeCount(), 3);
}

TEST_F(ParticlePoolTest, ActivateIgnoresWhatIsNotFreshlyAcquiredHere)
{
    LogCapture log;
    ParticlePool pool(nullptr, 3);
    ParticlePool other(nullptr, 3);
    Particle* active = emit(pool, 10.0f);
    Particle* free = pool.acquire();
    pool.updateAll(); // free was abandoned and is free again
    Particle* foreign = other.acquire();
    Particle stray;

    // Null, already active, freed again, from another pool and from no pool: five refusals and
    // five log lines. The cast gives the braced list a single element type, which a bare nullptr
    // would prevent.
    for (Particle* wrong : {static_cast<Particle*>(nullptr), active, free, foreign, &stray})
        pool.activate(wrong);
    EXPECT_EQ(pool.getActive(), std::vector<Particle*>{active});
    EXPECT_EQ(pool.getFreeCount(), 2);
    EXPECT_EQ(log.count("Particles: a particle that was not just acquired from this pool is not activated"), 5);
    other.activate(foreign);
    EXPECT_EQ(other.getActiveCount(), 1) << "its own pool still takes it";
}

TEST_F(ParticlePoolTest, WithoutTheParticleMapTheyStillRunAndDrawNothing)
{
    const std::string list = testFolder() + "empty.xml";
    writeText(list, "<imagemaps/>");
    ImageMaps::setSource(list, testFolder());
    LogCapture log;
    ParticlePool pool(nullptr, 2);
    EXPECT_EQ(pool.getImageMap(), nullptr);
    EXPECT_TRUE(log.contains("Particles: no image map \"particles\"; particles are drawn as nothing"));
    Particle* particle = emit(pool, 1.0f);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->imageMap, nullptr);
    // Without a map there is nothing to draw, so the null argument must go unused.
    pool.drawAll(nullptr);
    pool.updateAll();
    EXPECT_EQ(pool.getActiveCount(), 1);
}
