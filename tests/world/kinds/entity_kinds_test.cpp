/*
 * Checks what a few special entity kinds do in their own update: energy, galaxy groups and clay
 * emit particles, and the police car switches its light. The emission tests run an entity frame by
 * frame and look at the particles each update appended to the shared pool, checking their place,
 * speed, colour, size and life, then the total over ten seconds against a rate. Another test makes
 * sure that eaten or removed entities stop emitting. The police car is driven through attached
 * controllers, whose first phase keeps the light dark.
 */
#include "world/kinds/entity_energy.h"
#include "world/kinds/entity_galaxy_group.h"
#include "world/kinds/entity_police_car.h"
#include "world/kinds/entity_soil.h"

#include "framework/core/angles.h"
#include "tests/world/world_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counted in frames: 200 x 0.05 s.
constexpr int kTenSeconds = 200;

// Particles are never aged here, so the pool's active list is everything emitted.
class SpecialKindsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        makeParticles();
        // The effect colours use different values per channel, so a swapped channel would show in
        // the colour checks.
        useDefs(R"(<entitydef name="energy1"/>
            <entitydef name="galaxygroup" effectr="0.2" effectg="0.4" effectb="0.6" effecta="0.8"/>
            <entitydef name="clay" effectr="0.3" effectg="0.2" effectb="0.1"/>
            <entitydef name="policecar"/><entitydef name="eater"/>)");
    }

    // The particles the entity's next update adds.
    std::vector<const Particle*> nextEmission(Entity* entity)
    {
        // New particles go to the end of the active list and none leave it, so everything past the
        // old size came from this update. Ageing the pool between calls would break this.
        const size_t before = game.particles->getActive().size();
        entity->update();
        const std::vector<Particle*>& active = game.particles->getActive();
        return {active.begin() + static_cast<long>(before), active.end()};
    }
};

} // namespace

TEST_F(SpecialKindsTest, EnergySparklesFivePerSecondAndTheSparklesCarryItsVelocity)
{
    Entity* energy = spawn("energy1", {}, 400.0); // 20 wide, root area 20
    energy->setVelocity({30, 0});
    int emitted = 0;
    for (int frame = 0; frame < kTenSeconds; ++frame) {
        const std::vector<const Particle*> sparkles = nextEmission(energy);
        emitted += static_cast<int>(sparkles.size());
        for (const Particle* sparkle : sparkles) {
            EXPECT_EQ(sparkle->cell, 0);
            // The update also moves the energy, by 30 x 0.05 = 1.5 units, and the distance is
            // taken from where it stands afterwards. The allowed ring runs from 0.1 to 0.35 x 20 =
            // 7 units.
            const double from = (sparkle->position - energy->getPosition()).length();
            EXPECT_GE(from, 0.1 - 1e-9);
            EXPECT_LE(from, 0.35 * 20 + 1e-9);
            // Taking away the energy's velocity leaves the sparkle's own speed, between 8 and 40.
            const double own = (sparkle->velocity - energy->getVelocity()).length();
            EXPECT_GE(own, 0.2 * 40 - 1e-6);
            EXPECT_LE(own, 40 + 1e-6);
            EXPECT_FLOAT_EQ(sparkle->colour.g, 1.0f);
            EXPECT_FLOAT_EQ(sparkle->life, 0.25f);
            EXPECT_FLOAT_EQ(sparkle->size, sparkles[0]->size) << "one size for the whole update";
            // With a width of 20 the sizes run from 2 to 8.
            EXPECT_GE(sparkle->size, 0.5f * 0.2f * 20 - 1e-4f);
            EXPECT_LE(sparkle->size, 2.0f * 0.2f * 20 + 1e-4f);
        }
    }
    EXPECT_NEAR(emitted, 50, 5);
}

TEST_F(SpecialKindsTest, AGalaxyGroupGlowsThreePerSecondInItsColourAndTheGlowsStayPut)
{
    Entity* galaxy = spawn("galaxygroup", {50, 50}, 400.0);
    int emitted = 0;
    for (int frame = 0; frame < kTenSeconds; ++frame) {
        for (const Particle* glow : nextEmission(galaxy)) {
            ++emitted;
            EXPECT_EQ(glow->cell, 3);
            EXPECT_DOUBLE_EQ(glow->velocity.length(), 0.0);
            EXPECT_LE((glow->position - galaxy->getPosition()).length(), 0.4 * 20 + 1e-9);
            EXPECT_FLOAT_EQ(glow->colour.r, 0.2f);
            EXPECT_FLOAT_EQ(glow->colour.a, 0.8f);
            EXPECT_FLOAT_EQ(glow->life, 1.0f);
        }
    }
    // Three a second for ten seconds, give or take four.
    EXPECT_NEAR(emitted, 30, 4);
}

TEST_F(SpecialKindsTest, StandingClayTrailsCrumbsAboveAndBelowThatMoveLeft)
{
    Entity* clay = spawn("clay", {0, 0}, 100.0); // 10 wide
    int emitted = 0;
    for (int frame = 0; frame < kTenSeconds; ++frame) {
        const std::vector<const Particle*> crumbs = nextEmission(clay);
        // Pairs must be complete, because the loop below tells the flanks apart by even and odd
        // index.
        ASSERT_EQ(crumbs.size() % 2, 0u) << "always one from each flank";
        for (size_t i = 0; i < crumbs.size(); ++i) {
            const Particle* crumb = crumbs[i];
            // The lower crumb of each pair comes first; y grows downward, so it has the positive
            // offset.
            const bool below = i % 2 == 0;
            EXPECT_NEAR(crumb->position.x, 0.0, 1e-9);
            EXPECT_NEAR(crumb->position.y, below ? 6.0 : -6.0, 1e-9);
            EXPECT_NEAR(crumb->velocity.length(), 60.0, 1e-9);
            // Straight back is 180 degrees. The absolute value lets one check cover a spread to
            // either side, 165 or -165.
            EXPECT_NEAR(std::fabs(crumb->velocity.angle()), 165.0, 1e-9) << "backward, spreading 15 degrees";
            EXPECT_LT(crumb->velocity.x, 0.0);
            EXPECT_FLOAT_EQ(crumb->colour.r, 0.3f);
            EXPECT_FLOAT_EQ(crumb->colour.a, 0.5f);
            EXPECT_GE(crumb->size, 0.8f * 12 - 1e-4f);
            EXPECT_LE(crumb->size, 1.2f * 12 + 1e-4f);
        }
        emitted += static_cast<int>(crumbs.size());
    }
    // Twenty crumbs a second, which is ten pairs, or one pair every second frame on average.
    EXPECT_NEAR(emitted, 200, 20);
}

TEST_F(SpecialKindsTest, NothingIsEmittedOnceEatenOrDead)
{
    Entity* eater = spawn("eater", {}, 10000.0);
    Entity* energy = spawn("energy1", {}, 400.0);
    Entity* galaxy = spawn("galaxygroup", {}, 400.0);
    Entity* clay = spawn("clay", {}, 400.0);
    // Covers both ways out: two entities are eaten and the third is removed without being eaten.
    eater->eatEntity(energy);
    eater->eatEntity(clay);
    galaxy->removeFromWorld();
    // One second is long enough to notice a failure: at their usual rates the three would add
    // about 5, 3 and 20 particles.
    for (int frame = 0; frame < 20; ++frame) {
        for (Entity* entity : {energy, galaxy, clay})
            entity->update();
    }
    // Only the two victims' digestion bursts, of half-second chunks.
    EXPECT_EQ(activeParticles(), 20);
    // Cell and life set the bursts apart from the sparkles (cell 0, 0.25 s) and the glows (cell 3,
    // 1 s).
    for (const Particle* particle : game.particles->getActive()) {
        EXPECT_EQ(particle->cell, 5);
        EXPECT_FLOAT_EQ(particle->life, 0.5f);
    }
}

TEST_F(SpecialKindsTest, ThePoliceLightWaitsForTheFirstPhaseThenAlternates)
{
    Entity* entity = spawn("policecar", {}, 100.0);
    auto* car = dynamic_cast<EntityPoliceCar*>(entity);
    // Also proves that the definition's name alone made spawn choose the police car class.
    ASSERT_NE(car, nullptr);
    ProbeController* intro = attach(car, 0.9, true);
    attach(car, 0.5);
    // Two seconds, in which a running light would have changed sides about nine times.
    for (int frame = 0; frame < 40; ++frame) {
        car->update();
        ASSERT_EQ(car->getLightSide(), EntityPoliceCar::kLightOff) << "dark through the first phase";
    }
    intro->setFirst(false);
    car->update();
    EXPECT_EQ(car->getLightSide(), EntityPoliceCar::kLightSideOne);
    int flips = 0;
    // Starts from the side just lit, so that switching on is not counted as a flip.
    int side = car->getLightSide();
    for (int frame = 0; frame < kTenSeconds; ++frame) {
        car->update();
        if (car->getLightSide() != side)
            ++flips;
        side = car->getLightSide();
        ASSERT_NE(side, EntityPoliceCar::kLightOff);
    }
    EXPECT_NEAR(flips, 45, 1) << "about 4.5 times a second";

    // Steps long enough to count two flashes or more change nothing.
    FrameTimer::instance()->setDelta(0.5);
    // At 4.5 flashes a second a step of 0.5 s spans 2.25 of them, so a step counts two or
    // sometimes three. The side must hold even for three, so it does not follow whether the count
    // is odd or even.
    for (int frame = 0; frame < 10; ++frame) {
        car->update();
        EXPECT_EQ(car->getLightSide(), side);
    }
}
