/*
 * Runs whole passes of the entity list through updateAll() and checks who was updated, filed and
 * deleted by each. Entities are added first, then one or more passes run, and the tests compare
 * update counts, grid levels and list size before and after. A new entity is listed at once but is
 * updated and filed only by the pass that follows, so the checks on filing and searching depend on
 * how many passes have run. Removal has the same shape: the removal call comes first, and the
 * count drops during the next pass. The mouse state the gravity well reads sits in a shared Input
 * instance, which is destroyed after each test.
 */
#include "world/entity_list/entity_list.h"

#include "framework/ui/input.h"
#include "tests/world/entity_list/entity_list_fixture.h"

#include <gtest/gtest.h>

namespace {

// Fires a volley of shots into the list each time it acts, as an attacker does.
class ShooterController : public EntityController {
public:
    ShooterController(WorldHost* game, EntityList* list, EntityDef* shotDef, Tally& tally, int volley)
        : EntityController(game, list), shotDef_(shotDef), tally_(tally), volley_(volley)
    {
        setPriority(1.0);
    }
    void act() override
    {
        // Each call to act() fires a full volley, so two passes leave twice volley_ pointers in
        // shots.
        for (int i = 0; i < volley_; ++i) {
            auto shot = std::make_unique<TallyEntity>(shotDef_, game_, tally_);
            shot->setArea(10);
            shot->setDrawArea(10);
            // The shots start on top of the shooter. If they took part in the pass that created
            // them, they would overlap it and show up among the tally's reactions.
            shot->setPosition(getEntity()->getPosition());
            // Ownership moves into the list here; only the plain pointer it returns is kept. The
            // cast back to TallyEntity holds because the object was made as one a few lines above.
            shots.push_back(static_cast<TallyEntity*>(entityList_->addEntity(std::move(shot))));
        }
        EntityController::act();
    }

    // These pointers do not own the shots. They can be followed only while the list still holds
    // the entities.
    std::vector<TallyEntity*> shots;

private:
    EntityDef* shotDef_;
    Tally& tally_;
    int volley_;
};

class UpdatePassTest : public EntityListTest {
protected:
    void SetUp() override
    {
        EntityListTest::SetUp();
        // The grid is built on the list that the base SetUp() provides, so the order matters.
        // ASSERT stops the set-up if the grid cannot be made, since every level check depends on
        // it.
        ASSERT_TRUE(list->buildGrid(1000, 600));
    }
    void TearDown() override
    {
        // Input is reached through a global instance, and the gravity well test ends with the
        // button queued as down. Destroying it keeps that state from reaching the next test.
        Input::destroy();
        EntityListTest::TearDown();
    }

    // Compares addresses and does not follow e, so it can be asked about a pointer whose entity
    // the list has already deleted.
    bool listed(const Entity* e) const
    {
        for (const auto& held : list->getEntities()) {
            if (held.get() == e)
                return true;
        }
        return false;
    }

    // What every pass promises: nothing dead is left in the list or in
    // any level, and everything filed is listed.
    void expectNoDeadLeft() const
    {
        for (const auto& e : list->getEntities())
            EXPECT_FALSE(e->isDead());
        for (int i = 0; i < list->getLevelCount(); ++i) {
            const SpatialGrid* level = list->getLevel(i);
            for (int row = 0; row < level->getRows(); ++row) {
                for (int column = 0; column < level->getColumns(); ++column) {
                    // A cell may hold a stale pointer if a pass went wrong, so the entity is only
                    // looked up by address here and not read.
                    for (const Entity* e : level->cellAt(column, row))
                        EXPECT_TRUE(listed(e)) << "level " << i << " holds an entity the list has deleted";
                }
            }
        }
        for (const Entity* e : list->getOversize())
            EXPECT_TRUE(listed(e));
    }
};

} // namespace

// The volley is large enough to move the list's storage while the shooter acts.
TEST_F(UpdatePassTest, AShotFiredDuringTheUpdateWaitsForTheNextFrame)
{
    TallyEntity* gunner = add("ball", {0, 0}, 100);
    TallyEntity* bystander = add("ball", {0, 0}, 100);
    auto controller = std::make_unique<ShooterController>(&game, list.get(), def("ball"), tally, 100);
    ShooterController* shooter = controller.get();
    gunner->addController(std::move(controller));
    // The gunner acts in the middle of this pass and adds 100 shots, so the count goes from 2 to
    // 102 while the list is being walked.
    list->updateAll();
    ASSERT_EQ(shooter->shots.size(), 100u);
    EXPECT_EQ(list->getCount(), 102);
    // Exactly one update shows that the bystander was neither skipped nor visited twice when the
    // list grew.
    EXPECT_EQ(bystander->updates, 1) << "the list carried on after it grew";
    for (TallyEntity* shot : shooter->shots) {
        EXPECT_EQ(shot->updates, 0);
        EXPECT_TRUE(shot->isFresh());
        EXPECT_EQ(filedIn(shot), kNowhere) << "nor filed before its first update";
    }
    for (const auto& reaction : tally.reactions) {
        EXPECT_TRUE(reaction.first == gunner || reaction.first == bystander);
        EXPECT_TRUE(reaction.second == gunner || reaction.second == bystander);
    }

    TallyEntity* first = shooter->shots.front();
    // The first volley gets its first update now, while the shooter fires another 100 that wait in
    // turn: 102 + 100 = 202.
    list->updateAll();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(filedIn(first), 5);
    EXPECT_EQ(list->getCount(), 202);
}

TEST_F(UpdatePassTest, AnEntityAddedBetweenFramesIsUpdatedAndFiledAtTheNextPass)
{
    TallyEntity* seekerEntity = add("ball", {0, 0}, 100);
    SeekerController* controller = seeker(seekerEntity);
    list->updateAll();
    TallyEntity* late = add("ball", {30, 0}, 100);
    EXPECT_EQ(filedIn(late), kNowhere);
    // The late ball is 30 units away and the search reaches 100, so distance is not why nothing is
    // found; it has not been filed yet. The same search finds it after the next pass.
    EXPECT_EQ(list->findNearestAffected(controller, 100), nullptr) << "the searches do not see it yet";
    list->updateAll();
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(filedIn(late), 5);
    EXPECT_EQ(list->findNearestAffected(controller, 100), late);
}

// Whatever way an entity leaves the world (between frames, by age, digested, with its
// eater gone before it), it is out of the list and every level after the pass.
TEST_F(UpdatePassTest, NoDeadEntityIsLeftInTheListOrTheGrid)
{
    // The new definition is appended to kDefs because the test still needs "ball" and "eater" from
    // there.
    useDefs(std::string(kDefs) + R"(<entitydef name="mayfly" lifelength="0.1">
        <intersectionshapes><circle/></intersectionshapes></entitydef>)");
    TallyEntity* shark = add("eater", {0, 0}, 1000);
    TallyEntity* minnow = add("ball", {5, 0}, 10);
    TallyEntity* bigShark = add("eater", {270, 0}, 200000);
    TallyEntity* prey = add("ball", {300, 0}, 1000);
    add("mayfly", {-300, 0}, 10);
    TallyEntity* goner = add("ball", {-300, 100}, 10);
    TallyEntity* whale = add("ball", {-300, 0}, 190000);
    list->updateAll();
    EXPECT_EQ(minnow->getEater(), shark);
    EXPECT_EQ(prey->getEater(), bigShark);
    ASSERT_EQ(filedIn(whale), kOversize);
    goner->removeFromWorld();
    whale->removeFromWorld();
    bigShark->removeFromWorld(); // its meal is left to digest alone
    EXPECT_EQ(prey->getEater(), nullptr);
    // Taken after the three removals, so the drop of 3 below shows that removeFromWorld() leaves
    // the entities counted until the next pass deletes them.
    const int before = list->getCount();
    list->updateAll();
    EXPECT_EQ(list->getCount(), before - 3) << "the two removed and the eater";
    expectNoDeadLeft();
    EXPECT_TRUE(list->getOversize().empty());
    // Twelve more passes give the mayfly time to age out and both meals time to be digested. The
    // checks run after each pass, because the deaths may fall in different frames. Only the shark
    // is left at the end.
    for (int frame = 0; frame < 12; ++frame) {
        list->updateAll();
        expectNoDeadLeft();
    }
    EXPECT_TRUE(shark->getDigesting().empty()) << "the digested minnow left its eater's list itself";
    EXPECT_EQ(list->getCount(), 1) << "both meals digested";
}

TEST_F(UpdatePassTest, TheGravityWellPullsEverythingButThePlayerWhileTheButtonIsHeld)
{
    TallyEntity* player = add("rock", {0, 0}, 100);
    TallyEntity* far = add("rock", {300, 0}, 100);
    game.player = player;
    // The pull needs the cheat, the button and a player together; each of the last three rows
    // takes away one of them. Without a player only game.player is cleared, and the entity itself
    // stays in the list.
    const struct {
        bool cheat;
        bool button;
        bool withPlayer;
        bool pulled;
    } cases[] = {
        {true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cheat " << c.cheat << " button " << c.button << " player " << c.withPlayer);
        cheats.gravityWell = c.cheat;
        c.button ? Input::instance()->queueMouseDown() : Input::instance()->queueMouseUp();
        // A queued press or release takes effect through update(), so this has to come before the
        // list's pass.
        Input::instance()->update();
        game.player = c.withPlayer ? player : nullptr;
        // An earlier case may have pulled the rock closer. Putting it back at 300 lets the check
        // below read any smaller x as a pull in this case.
        far->setPosition({300, 0});
        list->updateAll();
        EXPECT_EQ(far->getPosition().x < 300, c.pulled);
        EXPECT_DOUBLE_EQ(player->getPosition().x, 0.0) << "the player stays";
    }
}
