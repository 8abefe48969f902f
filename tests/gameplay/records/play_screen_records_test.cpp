// The play screen's eaten records: made from the shipped entity definitions, followed
// by the player changes while the screen lives, and by none once it is gone.
#include "framework/data/string_table.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/profile_changes.h"
#include "tests/gameplay/records/records_fixture.h"
#include "world/entities/entity_defs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// RecordsTest clears the records services and the paths but knows nothing of these three
// singletons, so they are destroyed here. A later test in the same process could otherwise meet
// what this one loaded. The override replaces the base version, which is why it has to be called
// by hand.
class PlayScreenRecords : public RecordsTest {
protected:
    void TearDown() override
    {
        AnimationDefs::destroy();
        ImageMaps::destroy();
        StringTable::destroyInstance();
        RecordsTest::TearDown();
    }
};

TEST_F(PlayScreenRecords, ThePlayScreensRecordsAreTheOnesThePlayersFollow)
{
    start();
    auto play = std::make_unique<GameWindow>();
    EXPECT_EQ(play->getName(), "gamewindow");
    EatenEntities* records = play->getEatenEntities();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(EatenEntities::installed(), records);
    ASSERT_NE(play->getEntityDefs()->findDef(EntityDefs::kGooName), nullptr) << "the shipped definitions are read";
    // The working copy is filled from the definitions before a player exists, so line-up with a
    // player can be checked by size further down.
    EXPECT_FALSE(records->getWorkingCopy().entries.empty());

    ASSERT_TRUE(createPlayer("Ann"));
    choosePlayer("Ann");
    ASSERT_NE(records->getCurrent(), nullptr);
    EXPECT_EQ(records->getCurrent()->name, "Ann");
    EXPECT_EQ(records->getCurrent()->entries.size(), records->getWorkingCopy().entries.size());
    savePlayers();
    EXPECT_TRUE(isThere(userFile("eatenentities.xml")));

    // The raw pointer taken from the screen is not used past this point; the test asks installed()
    // instead.
    play.reset();
    EXPECT_EQ(EatenEntities::installed(), nullptr);
    ASSERT_TRUE(createPlayer("Bo")) << "the other records change without the play screen";
    savePlayers();
}

} // namespace
