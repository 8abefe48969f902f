/*
 * Checks the order in which the list draws, read from the tally every TallyEntity writes to in
 * draw(). The list goes through its entities in the order they were added, leaves victims to their
 * eaters and keeps the player for the end.
 */
#include "world/entity_list/entity_list.h"

#include "tests/world/entity_list/entity_list_fixture.h"
#include "world/camera/camera.h"

#include <gtest/gtest.h>

namespace {

using DrawAllTest = EntityListTest;

} // namespace

// Meals are drawn by their eaters, just after them; the player comes last.
TEST_F(DrawAllTest, ThePlayerIsDrawnLastAndMealsOnlyByTheirEaters)
{
    // Added first on purpose: drawn in plain list order, the player would lead instead of ending
    // the sequence.
    TallyEntity* player = add("ball", {0, 0}, 100);
    TallyEntity* first = add("ball", {50, 0}, 100);
    TallyEntity* eater = add("ball", {100, 0}, 100);
    TallyEntity* meal = add("ball", {100, 0}, 10);
    TallyEntity* last = add("ball", {150, 0}, 100);
    game.player = player;
    eater->eatEntity(meal);
    Camera camera;
    list->drawAll(&camera, 0, 0, 800, 600);
    const std::vector<const Entity*> expected = {first, eater, meal, last, player};
    EXPECT_EQ(tally.draws, expected);

    tally.clear();
    list->drawAll(nullptr, 0, 0, 800, 600);
    EXPECT_TRUE(tally.draws.empty()) << "no view, nothing drawn";
}

TEST_F(DrawAllTest, APlayerEatenOrNotInTheListIsNotDrawnByTheList)
{
    TallyEntity* player = add("ball", {0, 0}, 10);
    TallyEntity* shark = add("ball", {0, 0}, 1000);
    game.player = player;
    shark->eatEntity(player);
    Camera camera;
    list->drawAll(&camera, 0, 0, 800, 600);
    // The player appears once, as the shark's meal, and gets no turn of its own at the end.
    const std::vector<const Entity*> eaten = {shark, player};
    EXPECT_EQ(tally.draws, eaten);

    // Shares the tally without being added to the list, so a draw of it would show up.
    TallyEntity outsider(def("ball"), &game, tally);
    game.player = &outsider;
    tally.clear();
    list->drawAll(&camera, 0, 0, 800, 600);
    EXPECT_EQ(tally.draws, eaten) << "the shark and its meal; the outsider is not the list's";
    game.player = nullptr;
}
