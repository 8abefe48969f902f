#pragma once
// The game's levels as it ships them, read by Level with the shipped entity, tile and
// string data in the world tests' headless world, and a goo steered the way an
// attentive player steers it. Each area lists its levels in a file of its own and runs
// the checks of shipped_levels_test.cpp on them.
#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "framework/data/string_table.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "gameplay/play/level.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/record_values.h"
#include "tests/gameplay/play/level_fixture.h"
#include "tests/gameplay/play/scripted_player.h"
#include "tests/gameplay/play/shipped_data.h"
#include "tests/support/log_capture.h"
#include "tests/world/world_fixture.h"
#include "world/camera/camera.h"
#include "world/controllers/controller_type_parser.h"
#include "world/emitters/entity_emitter.h"
#include "world/entity_list/entity_list.h"
#include "world/goo/grey_goo.h"
#include "world/reactions/reaction_effect.h"
#include "world/tiles/tile_defs.h"
#include "world/tiles/tile_layer.h"
#include "world/tiles/tile_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A level file, the area its file names and its number within that area.
struct ShippedLevel {
    const char* file;
    const char* area;
    int number;
};

inline void PrintTo(const ShippedLevel& level, std::ostream* out)
{
    *out << level.file;
}

inline std::string shippedLevelName(const testing::TestParamInfo<ShippedLevel>& info)
{
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
}

namespace shipped {

// The game's own step, so fast things touch what they pass.
inline constexpr double kFrame = 1.0 / 60.0;
// The emitters have had this long to bring food in before it is counted.
inline constexpr double kSettleSeconds = 1.0;
// Food a fresh goo can eat that must be in the level at every moment.
inline constexpr int kLeastFood = 5;
// Far more than any level means to hold at once.
inline constexpr int kMostAlive = 100;
// The share of the time limit in which a careful player wins.
inline constexpr double kWellInside = 0.75;

inline double seconds(int centiseconds)
{
    return static_cast<double>(centiseconds) / records::centisPerSecond;
}

// The world tests' headless world with the game's shipped pictures, strings, tiles and
// kinds in place of the fixture's own.
class ShippedWorldTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        useShippedData();
        defs = std::make_unique<EntityDefs>();
        levelsFolder.clear();
        makeParticles();
        FrameTimer::instance()->setDelta(kFrame);
    }

    void TearDown() override
    {
        game.player = nullptr;
        game.camera = nullptr;
        LevelCatalogue::destroy();
        LevelTest::TearDown();
    }

    // The level as the play screen loads it: a fresh world, the level read into it.
    Level& load(const char* file, GameMode mode)
    {
        loadFile(file, mode);
        game.levelWidth = level->getWidth();
        game.levelHeight = level->getHeight();
        game.growthRate = level->getGrowthRate();
        return *level;
    }

    // One step of play: the emitters, the entities, then the shots the attackers fired.
    void playFrame()
    {
        for (const auto& emitter : emitters)
            emitter->update();
        entityList->updateAll();
        for (const FakePlayScreen::Shot& shot : game.shots) {
            for (const auto& emitter : emitters) {
                if (emitter->getShotEmitNum() == shot.number)
                    emitter->fire(shot.origin, shot.angle);
            }
        }
        game.shots.clear();
        game.particles->updateAll();
    }

    // The player's goo, where and as big as the level starts it.
    GreyGoo* addPlayerGoo(const Level& read)
    {
        auto made = std::make_unique<GreyGoo>(defs->findDef("greygoo"), &game);
        made->setPosition({read.getGooX(), read.getGooY()});
        made->setDrawArea(read.getGooArea());
        made->setArea(read.getGooArea());
        GreyGoo* goo = static_cast<GreyGoo*>(entityList->addEntity(std::move(made)));
        game.player = goo;
        return goo;
    }

    static bool isAlive(const Entity& entity) { return !entity.isDead() && !entity.isBeingEaten(); }

    // Things in the level that a goo of the start area would eat.
    int countFood(const Entity& goo) const
    {
        int food = 0;
        for (const auto& entity : entityList->getEntities()) {
            if (entity.get() != &goo && isAlive(*entity) && goo.getReactionEffect(entity.get()) == kEffectEat)
                ++food;
        }
        return food;
    }

    // What every level needs to be played: a tip, where it has one, names texts and a
    // picture that exist, every emitter makes a kind the game defines, and the ground's
    // tiles cover the level.
    void expectPlayable(const Level& read) const
    {
        if (read.hasTip()) {
            EXPECT_NE(read.getTipTitle(), "#####");
            EXPECT_NE(read.getTipText(), "#####");
            EXPECT_NE(ImageMaps::findMap(read.getTipImage()), nullptr) << read.getTipImage();
        }

        ASSERT_FALSE(emitters.empty());
        for (const auto& emitter : emitters)
            EXPECT_TRUE(emitter->canSpawn()) << "every emitter makes a kind the game defines";

        ASSERT_GE(tileLayers->getLayerCount(), 1);
        const TileLayerSize& tiles = tileLayers->getLayer(0)->getSize();
        EXPECT_EQ(tiles.tilesWide * tiles.tileWidth, read.getWidth()) << "the ground's tiles cover the level";
        EXPECT_EQ(tiles.tilesHigh * tiles.tileHeight, read.getHeight());
    }

    // The size label reads true across an area: each level starts the goo a little
    // bigger than the one before ended it (by no more than half again), the first
    // starts it below `firstStartBelow` and the last ends it between `lastEndFrom` and
    // `lastEndTo`, all in metres.
    void expectSizesClimb(const std::vector<ShippedLevel>& levels, double firstStartBelow, double lastEndFrom,
                          double lastEndTo)
    {
        constexpr double kMostJump = 1.5;
        double lastEnd = 0.0;
        for (const ShippedLevel& shipped : levels) {
            SCOPED_TRACE(shipped.file);
            const Level& read = load(shipped.file, GameMode::Timed);
            const double start = std::sqrt(read.getGooArea()) * read.getUnitMultiplier();
            if (lastEnd == 0.0) {
                EXPECT_LT(start, firstStartBelow);
            } else {
                EXPECT_GT(start, lastEnd);
                EXPECT_LT(start, lastEnd * kMostJump) << "a little bigger, not a leap";
            }
            lastEnd = std::sqrt(read.getVictorySize()) * read.getUnitMultiplier();
        }
        EXPECT_LT(lastEnd, lastEndTo);
        EXPECT_GT(lastEnd, lastEndFrom);
    }
};

class ShippedLevelTest : public ShippedWorldTest, public testing::WithParamInterface<ShippedLevel> {
protected:
    Level& load(GameMode mode) { return ShippedWorldTest::load(GetParam().file, mode); }
};

// Steers the goo as a careful player would: a look round a few times a second at what
// an 800 x 600 screen shows, then straight for the meal that is biggest for the way to
// it, bending away from anything that would eat or sting the goo, at about half its
// top speed; with nothing in sight it roams the level.
class Autopilot {
public:
    static constexpr double kSpeed = 320.0;
    static constexpr double kLookInterval = 0.2;
    static constexpr double kSeeX = 360.0;
    static constexpr double kSeeY = 270.0;
    // Prey must be clearly smaller: a player does not judge sizes to the last pixel.
    static constexpr double kPreyMargin = 0.9;
    // How hard dangers push the goo away.
    static constexpr double kDangerWeight = 2.5;
    // A meal this close to a danger (1 at its rim) is left alone.
    static constexpr double kRiskyMeal = 0.6;
    static constexpr double kRoamSeconds = 3.0;
    // Roaming keeps this far inside the level's edges.
    static constexpr double kRoamMargin = 150.0;

    Autopilot(GreyGoo& goo, const EntityList& list, const Level& level)
        : goo_(goo),
          list_(list),
          roamX_(level.getWidth() / 2 - kRoamMargin),
          roamY_(level.getHeight() / 2 - kRoamMargin)
    {
    }

    void steer(double dt)
    {
        lookTimer_ -= dt;
        if (lookTimer_ <= 0.0) {
            lookTimer_ = kLookInterval;
            lookRound();
        }
        goo_.setVelocity(heading_ * kSpeed);
    }

private:
    static Vector2 unit(Vector2 v) { return v.length() > 0.0 ? v / v.length() : Vector2(); }

    bool isAlive(const Entity& other) const { return &other != &goo_ && !other.isDead() && !other.isBeingEaten(); }

    // Dangers are judged as the scripted player judges them, so both bend away alike.
    double dangerAt(Vector2 point, double radius, Vector2* push = nullptr) const
    {
        return ScriptedPlayer::dangerAt(point, radius, goo_, list_, push);
    }

    bool isInSight(const Entity& other) const
    {
        const Vector2 off = other.getPosition() - goo_.getPosition();
        return std::fabs(off.x) <= kSeeX && std::fabs(off.y) <= kSeeY;
    }

    const Entity* bestMeal() const
    {
        const Entity* best = nullptr;
        double bestValue = 0.0;
        for (const auto& entity : list_.getEntities()) {
            const Entity& prey = *entity;
            if (!isAlive(prey) || !isInSight(prey) || prey.getArea() > goo_.getArea() * kPreyMargin ||
                goo_.getReactionEffect(&prey) != kEffectEat ||
                dangerAt(prey.getPosition(), prey.getRadius()) > kRiskyMeal)
                continue;
            const double seconds = (prey.getPosition() - goo_.getPosition()).length() / kSpeed + kLookInterval;
            const double value = prey.getArea() / seconds;
            if (value > bestValue) {
                bestValue = value;
                best = &prey;
            }
        }
        return best;
    }

    Vector2 roamPoint()
    {
        roamTimer_ -= kLookInterval;
        if (roamTimer_ <= 0.0 || (roam_ - goo_.getPosition()).length() < kSeeY) {
            roam_ = Vector2(randomRange(-roamX_, roamX_), randomRange(-roamY_, roamY_));
            roamTimer_ = kRoamSeconds;
        }
        return roam_;
    }

    void lookRound()
    {
        Vector2 push;
        dangerAt(goo_.getPosition(), goo_.getRadius(), &push);
        const Entity* meal = bestMeal();
        const Vector2 goal = meal ? meal->getPosition() : roamPoint();
        heading_ = unit(push * kDangerWeight + unit(goal - goo_.getPosition()));
    }

    GreyGoo& goo_;
    const EntityList& list_;
    const double roamX_;
    const double roamY_;
    double lookTimer_ = 0.0;
    Vector2 heading_;
    Vector2 roam_;
    double roamTimer_ = 0.0;
};

} // namespace shipped
