// A long seeded run of a crowded level: five kinds that eat, bounce, slide and damage
// one another, steered by the computer controllers, a goo hunting with the searches,
// shots fired between frames and broods spawned during the update. Most of the crowd is
// made by hand; the rest comes from real emitters run as the play screen runs them:
// grazers and plankton drifting in from the sides and spiker shots, half of them fired
// through a shot emitter. After every frame the list, the grid and the links between
// entities must still agree, and each emitter's live count must match what it has listed.
#include "world/entity_list/entity_list.h"

#include "framework/data/xml_document.h"
#include "framework/ui/input.h"
#include "tests/world/entity_list/entity_list_fixture.h"
#include "world/controllers/controller_attack.h"
#include "world/controllers/controller_avoid.h"
#include "world/controllers/controller_evade.h"
#include "world/controllers/controller_stay_in_level.h"
#include "world/controllers/controller_targeting.h"
#include "world/controllers/controller_type_parser.h"
#include "world/emitters/emitter_factory.h"
#include "world/emitters/entity_emitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Long and thin, so the coarsest cells are small and the whales are too large for them.
constexpr double kLevelWidth = 3000;
// Less than the diagonal of the smallest whale: an area of 82000 has a side of about 286, and
// times 1.414 that is 405.
constexpr double kLevelHeight = 400;
// The hand-made share of the crowd; the emitters keep up to kEmittedMaxLive each besides.
constexpr int kPopulation = 420;
// Must equal the maxlive in the emitter texts, because checkLiveCounts holds the edge emitters to
// it.
constexpr int kEmittedMaxLive = 40;
constexpr int kFrames = 2500;
// Ties three places together: the spikers' attack controllers are given it, the shot emitter's
// text carries it as shotemitnum, and fireShots matches the two.
constexpr int kShotNumber = 1;
// The frames in which the gravity well pulls.
constexpr int kWellFrom = 300;
// Exclusive: the well pulls in frames 300 to 349 and the mouse button is released in frame 350.
constexpr int kWellUntil = 350;

// Goo and grazers eat what is smaller and spikers damage what is larger, so the run yields the
// meals, damage and reactions whose totals the test demands at the end.
constexpr const char* kSoakDefs = R"(
    <entitydef name="greygoo" groweat="true"><intersectionshapes><circle/></intersectionshapes>
      <reaction entitydef="rock" condition="all" effect="bounce"/>
      <reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>
    <entitydef name="grazer"><intersectionshapes><circle/></intersectionshapes>
      <reaction entitydef="rock" condition="all" effect="bounce"/>
      <reaction entitydef="spiker" condition="larger" effect="slide"/>
      <reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>
    <entitydef name="spiker" lifelength="4"><intersectionshapes><circle/></intersectionshapes>
      <reaction entitydef="rock" condition="all" effect="damagedestroyself"/>
      <reaction entitydef="default" condition="larger" effect="damage"/></entitydef>
    <entitydef name="plankton" gooreactiononly="true"><intersectionshapes><circle/></intersectionshapes>
      <reaction entitydef="default" condition="all" effect="slide"/></entitydef>
    <entitydef name="rock" reactshape="rect" aspectratio="2">
      <intersectionshapes><rotrect width="1" height="0.5"/></intersectionshapes></entitydef>)";

// Emitters of the level's edges and of the spikers' shots, as a level file gives them.
struct EmitterText {
    // Picks the class in makeEmitter; the element is then parsed and read by the emitter made.
    const char* type;
    const char* element;
};
// The shot emitter has no maxlive, so fireShots caps it by kShotAllowance. Its area of 10 and
// speed of 200 are also those of the hand-made shots.
constexpr EmitterText kEmitterTexts[] = {
    {"side", R"(<emitter entitydef="grazer" minarea="60" maxarea="600" maxlive="40">
        <left min="-180" max="180"/><right min="-180" max="180"/><randomemit rate="10"/>
        <controller type="movedirection" speed="60" directionvariance="30" directionvaryaccel="20"/>
        <controller type="stayinlevel" speed="90" accel="270"/>
        <controller type="avoid" speed="90" accel="300" affectdist="40"><affect entitydef="rock"/></controller>
        </emitter>)"},
    {"side", R"(<emitter entitydef="plankton" minarea="3" maxarea="40" maxlive="40">
        <top min="-1400" max="1400"/><bottom min="-1400" max="1400"/><randomemit rate="10"/>
        <controller type="movedirection" speed="40" directionvariance="40" directionvaryaccel="30"/>
        </emitter>)"},
    {"shot", R"(<emitter entitydef="spiker" minarea="10" maxarea="10" shotemitnum="1">
        <controller type="movedirection" speed="200"/></emitter>)"},
};

// Wanders between random points of the level.
class WanderController : public EntityController {
public:
    // Passes no entity list on, since it only draws a point in think and steers there in act.
    WanderController(WorldHost* game, std::mt19937& random, double speed)
        : EntityController(game, nullptr), random_(random), speed_(speed)
    {
        setPriority(0.3);
        setUpdatePeriod(1.5);
        setAccel(speed * 2);
    }
    void think() override
    {
        std::uniform_real_distribution<double> x(-kLevelWidth / 2, kLevelWidth / 2);
        std::uniform_real_distribution<double> y(-kLevelHeight / 2, kLevelHeight / 2);
        // A braced list is evaluated from left to right, so x is drawn before y and a seeded run
        // repeats its draws.
        target_ = {x(random_), y(random_)};
    }
    void act() override
    {
        entity_->moveToward(target_, speed_, accel_);
        EntityController::act();
    }

private:
    // The test's one generator, by reference. A copy would repeat numbers that the test draws as
    // well.
    std::mt19937& random_;
    double speed_;
    Vector2 target_;
};

// The goo's hunt through all three of its searches, holding its prey as the player's
// controller does. Whatever a search returns must still be in the world.
class GooHuntController : public EntityController {
public:
    GooHuntController(WorldHost* game, EntityList* list, int& badFinds) : EntityController(game, list), bad_(badFinds)
    {
        // The searches go by what the controller affects. This filter covers everything, so no
        // kind is shut out here.
        auto any = std::make_unique<EntityFilter>();
        any->all = true;
        addAffect(std::move(any));
        setPriority(1.0);
        setAccel(400);
    }
    // Without this the goo would go on referring to its prey for a controller that is gone.
    ~GooHuntController() override { letGo(); }
    void think() override
    {
        const Vector2 position = entity_->getPosition();
        // The goo's own area is the limit, so only something smaller can be the best prey.
        Entity* best = entityList_->findBestPrey(this, 300, entity_->getArea());
        // Looks around the point half a second ahead: at a speed of 160 that is 80 units in front
        // of the goo.
        Entity* near = entityList_->findPreyNearPoint(this, position + entity_->getVelocity() * 0.5, 80);
        // Emptied first, so that nothing left from an earlier think, perhaps deleted since,
        // reaches check.
        nearby_.clear();
        entityList_->collectEdibleNear(position, 120, entity_->getArea(), nearby_);
        for (Entity* found : nearby_)
            check(found);
        check(best);
        check(near);
        // The best prey comes first and the one near the path is the fallback. With neither,
        // hold(nullptr) lets the old prey go.
        hold(best ? best : near);
    }
    void act() override
    {
        if (target_)
            entity_->moveToward(target_->getPosition(), 160, accel_);
        EntityController::act();
    }
    // Drops the pointer so that act can no longer follow it. Unlike letGo it does not call
    // removeReference.
    void onTargetRemoved(Entity* removed) override
    {
        if (removed == target_)
            target_ = nullptr;
    }
    Entity* getTarget() const { return target_; }

private:
    // Counts instead of asserting, and the test looks at the total after the last frame. Null is a
    // search without a result and counts as nothing.
    void check(const Entity* found)
    {
        if (found && (found->isDead() || found->isBeingEaten()))
            ++bad_;
    }
    // The same prey again returns at once, so a prey kept over many thinks is referred to once and
    // letGo gives back just that one reference.
    void hold(Entity* prey)
    {
        if (prey == target_)
            return;
        letGo();
        entity_->addReference(prey);
        // Only a reference that was really counted makes a target; otherwise letGo would give back
        // one that was never taken.
        if (prey && entity_->getReferenceCount(prey) > 0)
            target_ = prey;
    }
    void letGo()
    {
        if (target_ && entity_)
            entity_->removeReference(target_);
        target_ = nullptr;
    }

    // The test's counter, by reference, so the count outlives a goo that is lost and replaced.
    int& bad_;
    Entity* target_ = nullptr;
    std::vector<Entity*> nearby_;
};

// A whale's young, spawned into the list while it updates.
class BroodController : public EntityController {
public:
    using Spawn = std::function<Entity*(Vector2)>;
    // spawn leads back to the test's spawnKind, and born collects the young so that checkFiling
    // can excuse them in the frame of their birth.
    BroodController(WorldHost* game, Spawn spawn, std::vector<Entity*>& born)
        : EntityController(game, nullptr), spawn_(std::move(spawn)), born_(born)
    {
        setPriority(0.5);
    }
    void act() override
    {
        // Raised before the test, so births fall on the 15th, 30th and 45th act. The young starts
        // one radius from the whale's centre, at its edge.
        if (++acts_ % kEvery == 0)
            born_.push_back(spawn_(entity_->getPosition() + Vector2(0, entity_->getRadius())));
        // From -800 and 800 both whales make slowly for the middle of the level.
        entity_->moveToward({0, 0}, 30, 30);
        EntityController::act();
    }

private:
    static constexpr int kEvery = 15;
    Spawn spawn_;
    std::vector<Entity*>& born_;
    int acts_ = 0;
};

// The entities listed after a frame, sorted, so that a pointer can be checked
// without following it: one the list has deleted must not be.
class Roster {
public:
    // Holds only until the list next changes, so checkFrame builds a new one after each update.
    explicit Roster(const EntityList& list)
    {
        for (const auto& e : list.getEntities())
            entities_.push_back(e.get());
        std::sort(entities_.begin(), entities_.end());
    }
    // -1 when e is not listed.
    int place(const Entity* e) const
    {
        // The place is an index in sorted order. checkFiling and checkDigesting use it for
        // counters that run parallel to the roster.
        const auto found = std::lower_bound(entities_.begin(), entities_.end(), e);
        return found != entities_.end() && *found == e ? static_cast<int>(found - entities_.begin()) : -1;
    }
    bool has(const Entity* e) const { return place(e) >= 0; }
    size_t size() const { return entities_.size(); }
    const Entity* at(size_t i) const { return entities_[i]; }

private:
    std::vector<const Entity*> entities_;
};

class SoakTest : public EntityListTest {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the list that the grid is built on.
        EntityListTest::SetUp();
        useDefs(kSoakDefs);
        ASSERT_TRUE(list->buildGrid(kLevelWidth, kLevelHeight));
        // The host carries the level's size apart from the grid, and the two have to match.
        game.levelWidth = kLevelWidth;
        game.levelHeight = kLevelHeight;
    }
    // The entities tell their emitters when they go, so they go first.
    void TearDown() override
    {
        Input::destroy();
        list.reset();
        // The reset above has destroyed the list and the player with it, so the host's plain
        // pointers to them are cleared.
        game.entityList = nullptr;
        game.player = nullptr;
        emitters.clear();
        EntityListTest::TearDown();
    }

    // Makes, reads and keeps one emitter per text. A failed ASSERT leaves only this function, so
    // the test asks HasFatalFailure after the call.
    void loadEmitters()
    {
        for (const EmitterText& text : kEmitterTexts) {
            XmlDocument document;
            document.parse(text.element);
            std::unique_ptr<EntityEmitter> emitter = makeEmitter(text.type, &game, list.get(), defs.get(), &parser);
            ASSERT_NE(emitter, nullptr) << text.type;
            emitter->readEmitterXml(false, document.rootElement());
            ASSERT_TRUE(emitter->getDef()) << text.element;
            if (std::string(text.type) == "shot") {
                // With another number fireShots would find no emitter for these shots and drop
                // them without a word.
                ASSERT_EQ(emitter->getShotEmitNum(), kShotNumber);
            }
            emitters.push_back(std::move(emitter));
        }
    }

    // The play screen's order: the emitters, then the entities.
    void playFrame()
    {
        // What the emitters add must be filed by the update that follows in the same frame, since
        // checkFiling excuses only the whales' young.
        for (const auto& emitter : emitters)
            emitter->update();
        list->updateAll();
    }

    // Keeps 20 units off the edges: x from -1480 to 1480, y from -180 to 180.
    Vector2 somewhere()
    {
        std::uniform_real_distribution<double> x(-kLevelWidth / 2 + 20, kLevelWidth / 2 - 20);
        std::uniform_real_distribution<double> y(-kLevelHeight / 2 + 20, kLevelHeight / 2 - 20);
        return {x(random), y(random)};
    }
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }

    // A null def makes the filter cover every kind. The size condition is set either way.
    static std::unique_ptr<EntityFilter> filter(const EntityDef* def, SizeCondition condition)
    {
        auto made = std::make_unique<EntityFilter>();
        made->all = def == nullptr;
        made->def = def;
        made->condition = condition;
        return made;
    }

    // Gives e a controller of the chosen class with an update period of half a second. The entity
    // owns it; the plain pointer returned is for further settings, such as the spikers' shots, and
    // lasts no longer than the controller.
    template <typename Controller>
    Controller* steer(Entity* e, std::unique_ptr<EntityFilter> affect, double speed, double accel, double reach)
    {
        auto controller = std::make_unique<Controller>(&game, list.get());
        controller->addAffect(std::move(affect));
        controller->setSpeed(speed);
        controller->setAccel(accel);
        controller->setUpdatePeriod(0.5);
        controller->setAffectDist(reach);
        Controller* held = controller.get();
        e->addController(std::move(controller));
        return held;
    }

    // The acceleration is three times the speed: 90 gives 270, the same pair as in the grazer
    // emitter's text.
    void stayIn(Entity* e, double speed)
    {
        auto controller = std::make_unique<ControllerStayInLevel>(&game, list.get());
        controller->setSpeed(speed);
        controller->setAccel(speed * 3);
        e->addController(std::move(controller));
    }

    // Adds one entity of the kind together with the controllers that make the food chain: grazers
    // attack plankton, plankton evade grazers, spikers attack grazers. An unknown kind falls
    // through to a rock. The broods call this in the middle of an update, the rest of the test
    // between frames.
    TallyEntity* spawnKind(const std::string& kind, Vector2 at)
    {
        if (kind == "grazer") {
            TallyEntity* e = add(kind, at, between(60, 600));
            steer<ControllerAttack>(e, filter(def("plankton"), kConditionSmaller), 90, 200, 100);
            steer<ControllerAvoid>(e, filter(def("rock"), kConditionAll), 90, 300, 1.0);
            stayIn(e, 90);
            return e;
        }
        if (kind == "spiker") {
            TallyEntity* e = add(kind, at, between(15, 60));
            e->setAbsDamage(5);
            e->setFracDamage(0.05);
            ControllerAttack* attack =
                steer<ControllerAttack>(e, filter(def("grazer"), kConditionLarger), 120, 300, 100);
            // The shots arrive in game.shots with this number, and fireShots turns them into
            // entities before the next frame.
            attack->setShotNumber(kShotNumber);
            attack->setShotPeriod(1.0);
            return e;
        }
        if (kind == "plankton") {
            TallyEntity* e = add(kind, at, between(3, 40));
            steer<ControllerEvade>(e, filter(def("grazer"), kConditionLarger), 70, 200, 70);
            e->addController(std::make_unique<WanderController>(&game, random, 50));
            stayIn(e, 70);
            return e;
        }
        if (kind == "whale") {
            // A grazer by definition, so it eats and reacts like one. Only its size and its brood
            // set it apart.
            TallyEntity* e = add("grazer", at, between(82000, 95000)); // diagonal above 400
            e->addController(std::make_unique<BroodController>(
                &game, [this](Vector2 where) { return spawnKind("plankton", where); }, born));
            return e;
        }
        if (kind == "greygoo") {
            TallyEntity* e = add(kind, at, 400);
            e->addController(std::make_unique<GooHuntController>(&game, list.get(), badFinds));
            stayIn(e, 160);
            // addBeforeFrame makes a new goo once this pointer is null, and checkFrame demands
            // that it never points outside the list.
            game.player = e;
            return e;
        }
        TallyEntity* e = add("rock", at, between(200, 2500));
        e->setAngle(between(0, 180));
        return e;
    }

    std::string randomKind()
    {
        // Out of 100 draws about 45 are plankton, 25 grazers, 15 spikers and 15 rocks. Whales and
        // the goo are never drawn.
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        if (pick < 45)
            return "plankton";
        if (pick < 70)
            return "grazer";
        if (pick < 85)
            return "spiker";
        return "rock";
    }

    int handMadeCount() const
    {
        // No emitter means made by hand, which takes in the whales, their young, the goo and the
        // hand-made shots.
        int count = 0;
        for (const auto& e : list->getEntities())
            count += e->getEmitter() ? 0 : 1;
        return count;
    }

    // Every other shot the spikers fired goes through the shot emitter, the rest are
    // made by hand so that their reactions are tallied.
    void fireShots()
    {
        // Counted once, then raised with each shot added, so the cap below also holds within the
        // loop.
        int handMade = handMadeCount();
        bool throughEmitter = false;
        for (const FakePlayScreen::Shot& shot : game.shots) {
            // Flipped before use, so the first, third and fifth shots of a frame go to the
            // emitter.
            throughEmitter = !throughEmitter;
            if (throughEmitter) {
                for (const auto& emitter : emitters) {
                    // A shot over the allowance is dropped and not made by hand: a 41st live one
                    // would break the bound in checkLiveCounts.
                    if (emitter->getShotEmitNum() == shot.number && emitter->getLiveCount() < kShotAllowance)
                        emitter->fire(shot.origin, shot.angle);
                }
                continue;
            }
            // At 460 hand-made entities no more shots are added, so heavy shooting cannot swell
            // the crowd without end.
            if (handMade >= kPopulation + kShotAllowance)
                continue;
            TallyEntity* e = add("spiker", shot.origin, 10);
            Vector2 velocity;
            velocity.setPolar(200, shot.angle);
            e->setVelocity(velocity);
            ++handMade;
        }
        // Otherwise the same shots would be fired again before the next frame.
        game.shots.clear();
    }

    // What the level adds by hand before the frame: the population topped up, the
    // shots the spikers fired, a goo when there is none.
    void addBeforeFrame()
    {
        if (!game.player)
            spawnKind("greygoo", somewhere());
        fireShots();
        // Comes after the shots, which count toward the population: with 415 left and 3 shots made
        // by hand, two more are spawned.
        for (int handMade = handMadeCount(); handMade < kPopulation; ++handMade)
            spawnKind(randomKind(), somewhere());
    }

    void holdTheWell(int frame)
    {
        const bool on = frame >= kWellFrom && frame < kWellUntil;
        cheats.gravityWell = on;
        // Press and release are queued once each, while the input is updated every frame, so the
        // button stays down in between.
        if (frame == kWellFrom)
            Input::instance()->queueMouseDown();
        if (frame == kWellUntil)
            Input::instance()->queueMouseUp();
        Input::instance()->update();
    }

    void checkFrame(int frame);
    void checkFiling(const Roster& alive);
    void checkDigesting(const Roster& alive);
    void checkReferences(const Roster& alive);
    void checkPairs();
    void checkLiveCounts();

    // Used for two separate bounds: the live shots of the emitter, and the hand-made crowd above
    // kPopulation.
    static constexpr int kShotAllowance = 40;
    ControllerTypeParser parser;
    std::vector<std::unique_ptr<EntityEmitter>> emitters;
    // The most emitted entities listed together in one frame so far.
    int mostEmitted = 0;
    // The seed is fixed, so that a failure in some frame can be met again.
    std::mt19937 random{20240613};
    // Young of the current frame only: BroodController fills it during the update and checkFiling
    // empties it.
    std::vector<Entity*> born;
    int badFinds = 0;
    int eaten = 0;
    int damaged = 0;
    int totalReactions = 0;
};

// The roster is taken first, because the checks compare pointers with it before they follow them.
void SoakTest::checkFrame(int frame)
{
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const Roster alive(*list);
    for (const auto& e : list->getEntities()) {
        ASSERT_FALSE(e->isDead());
        ASSERT_TRUE(std::isfinite(e->getPosition().x) && std::isfinite(e->getPosition().y));
        ASSERT_TRUE(std::isfinite(e->getArea()) && std::isfinite(e->getDrawArea()));
        // A digest time of exactly 0 is taken as a meal that began in this frame, so a long one is
        // not added again in each later frame. Damage below is counted the same way.
        eaten += e->isBeingEaten() && e->getDigestTime() == 0.0 ? 1 : 0;
        damaged += e->getDamageTime() == 0.0 ? 1 : 0;
        for (int i = 0; i < e->getControllerCount(); ++i) {
            if (auto* targeting = dynamic_cast<ControllerTargeting*>(e->getController(i))) {
                ASSERT_TRUE(!targeting->getTarget() || alive.has(targeting->getTarget())) << "a dangling target";
            }
        }
    }
    ASSERT_TRUE(!game.player || alive.has(game.player));
    checkFiling(alive);
    checkDigesting(alive);
    checkReferences(alive);
    checkPairs();
    checkLiveCounts();
}

// Each emitter counts what it spawned that is still in the world.
void SoakTest::checkLiveCounts()
{
    int emitted = 0;
    for (const auto& emitter : emitters) {
        int listed = 0;
        for (const auto& e : list->getEntities())
            listed += e->getEmitter() == emitter.get() && !e->isDead() ? 1 : 0;
        ASSERT_EQ(emitter->getLiveCount(), listed) << "the live count of the " << emitter->getDef()->name << " emitter";
        // Emitters without a shot number are those of the edges, bound by their maxlive; the shot
        // emitter is bound by what fireShots lets through.
        ASSERT_LE(listed, emitter->getShotEmitNum() == EntityEmitter::kNoShotNumber ? kEmittedMaxLive : kShotAllowance);
        emitted += listed;
    }
    mostEmitted = std::max(mostEmitted, emitted);
}

// Everything filed is listed and alive, filed once; everything listed is filed,
// except the young born during this very update.
void SoakTest::checkFiling(const Roster& alive)
{
    // One counter per place in the roster. An entity that is filed but no longer listed has no
    // place and counts as stray, without being read.
    std::vector<int> filed(alive.size(), 0);
    int stray = 0;
    int twice = 0;
    auto count = [&](const Entity* e) {
        const int place = alive.place(e);
        if (place < 0)
            ++stray;
        else if (++filed[static_cast<size_t>(place)] > 1)
            ++twice;
    };
    for (int i = 0; i < list->getLevelCount(); ++i) {
        const SpatialGrid* level = list->getLevel(i);
        for (int row = 0; row < level->getRows(); ++row) {
            for (int column = 0; column < level->getColumns(); ++column) {
                const std::vector<Entity*>& cell = level->cellAt(column, row);
                for (size_t e = 0; e < cell.size(); ++e)
                    count(cell[e]);
            }
        }
    }
    // These share the counters with the cells, so an entity both here and in a cell is caught as
    // filed twice.
    for (const Entity* e : list->getOversize())
        count(e);
    ASSERT_EQ(stray, 0) << "a deleted or dead entity is still filed";
    ASSERT_EQ(twice, 0) << "filed twice";
    // Sorted because binary_search needs it. A young that has died since does no harm, as its
    // pointer is only compared.
    std::sort(born.begin(), born.end());
    for (size_t i = 0; i < alive.size(); ++i)
        ASSERT_TRUE(filed[i] || std::binary_search(born.begin(), born.end(), alive.at(i))) << "listed, not filed";
    // Left in place, the excuse would outlast the frame, and a young that is never filed would go
    // unnoticed.
    born.clear();
}

// Checks the link between eater and victim from both ends: first from the digesting lists to the
// victims, then from each victim back to its eater.
void SoakTest::checkDigesting(const Roster& alive)
{
    std::vector<int> meals(alive.size(), 0);
    for (const auto& e : list->getEntities()) {
        for (const Entity* victim : e->getDigesting()) {
            const int place = alive.place(victim);
            ASSERT_GE(place, 0);
            ASSERT_EQ(victim->getEater(), e.get());
            ASSERT_TRUE(victim->isBeingEaten());
            ASSERT_EQ(++meals[static_cast<size_t>(place)], 1) << "a victim in two digesting lists, or twice in one";
        }
    }
    for (size_t i = 0; i < alive.size(); ++i) {
        if (const Entity* eater = alive.at(i)->getEater()) {
            ASSERT_TRUE(alive.has(eater));
            // The first loop has shown that whoever lists a victim is its eater, so a count of 1
            // means that this eater lists it once.
            ASSERT_EQ(meals[i], 1) << "its eater does not list it";
        }
    }
}

// Compares what holders say they refer to with what targets say refers to them, in both
// directions, so that a link kept on one side alone is found.
void SoakTest::checkReferences(const Roster& alive)
{
    for (const auto& held : list->getEntities()) {
        const Entity* holder = held.get();
        // Only the hand-made can show what they hold; the emitted show who holds them.
        if (const auto* tallied = dynamic_cast<const TallyEntity*>(holder)) {
            for (const EntityReference& reference : tallied->heldReferences()) {
                // Has to come before the target is used below, since a pointer to a deleted entity
                // must not be followed.
                ASSERT_TRUE(alive.has(reference.target));
                ASSERT_GE(reference.count, 1);
                const auto& referrers = reference.target->getReferrers();
                // However high the count, the holder stands once among the referrers: two
                // references to one target make a count of 2 and a single entry.
                ASSERT_EQ(std::count(referrers.begin(), referrers.end(), holder), 1);
            }
        }
        const auto& referrers = holder->getReferrers();
        for (const Entity* referrer : referrers) {
            ASSERT_TRUE(alive.has(referrer));
            ASSERT_GT(referrer->getReferenceCount(holder), 0);
            ASSERT_EQ(std::count(referrers.begin(), referrers.end(), referrer), 1);
        }
    }
}

void SoakTest::checkPairs()
{
    auto& reactions = tally.reactions;
    // Sorting brings equal pairs side by side, so comparing neighbours is enough to find a repeat.
    std::sort(reactions.begin(), reactions.end());
    ASSERT_EQ(std::adjacent_find(reactions.begin(), reactions.end()), reactions.end())
        << "a pair reacted twice in one frame";
    totalReactions += static_cast<int>(reactions.size());
    // Emptied per frame, because the same two entities may rightly react again in the next one.
    tally.clear();
}

} // namespace

// The order within a frame matters: checkFrame must see the list straight after its update, before
// addBeforeFrame puts in entities that are not filed yet.
TEST_F(SoakTest, ACrowdedLevelKeepsTheListTheGridAndTheLinksInAgreement)
{
    loadEmitters();
    ASSERT_FALSE(HasFatalFailure());
    // Whales are placed only here; one that is lost is not replaced, as randomKind does not draw
    // them.
    spawnKind("whale", {-800, 0});
    spawnKind("whale", {800, 0});
    for (int frame = 0; frame < kFrames; ++frame) {
        addBeforeFrame();
        holdTheWell(frame);
        playFrame();
        checkFrame(frame);
        // Ends the run at the first failure. Going on would let the next update follow links
        // already known to be broken.
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(badFinds, 0) << "a search found something dead or eaten";
    // These lower bounds show that the run was busy. Without meals, damage and reactions the
    // checks of each frame would pass for want of anything to check.
    EXPECT_GT(eaten, 100);
    EXPECT_GT(damaged, 10);
    EXPECT_GT(totalReactions, 1000);
    // Each emitter is held to 40, so more than that at once takes at least two of them.
    EXPECT_GT(mostEmitted, kEmittedMaxLive) << "the emitters hardly took part";
    EXPECT_FALSE(list->getOversize().empty()) << "the whales, or what ate them, are too large for the grid";
}
