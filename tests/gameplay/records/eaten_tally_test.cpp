// A level's eaten tally: one item per kind, in the order first eaten, with the look of
// the first one eaten.
#include "gameplay/records/eaten_tally.h"

#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/sprite.h"
#include "tests/gameplay/records/eaten_fixture.h"
#include "tests/support/log_capture.h"
#include "world/entities/entity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds entities made from the fixture's small set of definitions to an EatenTally and compares
// the items that come out. spawn makes the entities and keeps them in entities_, because the tally
// is handed plain pointers and the tests go on using them. itemsOf then reduces a tally to names
// and counts, so a whole order can be compared at once.
class EatenTallyTest : public EatenRecordsTest {
protected:
    Entity* spawn(const std::string& kind)
    {
        // def gives a const definition and the Entity constructor wants a plain one, hence the
        // cast. The vector owns the entity, so the returned pointer holds until TearDown, even
        // when the vector grows.
        entities_.push_back(std::make_unique<Entity>(const_cast<EntityDef*>(def(kind)), nullptr));
        return entities_.back().get();
    }

    static std::vector<std::pair<std::string, int>> itemsOf(const EatenTally& tally)
    {
        std::vector<std::pair<std::string, int>> items;
        for (const EatenTallyItem& item : tally.getItems())
            items.emplace_back(item.def->name, item.count);
        return items;
    }

    void TearDown() override
    {
        // The entities were made from definitions that the base TearDown destroys, so they must go
        // first.
        entities_.clear();
        EatenRecordsTest::TearDown();
    }

private:
    std::vector<std::unique_ptr<Entity>> entities_;
};

using Items = std::vector<std::pair<std::string, int>>;

TEST_F(EatenTallyTest, KindsAreCountedOnceEachInTheOrderFirstEaten)
{
    struct Case {
        std::vector<std::string> eaten;
        Items items;
    };
    const Case cases[] = {
        {{}, {}},
        {{"cat", "cat", "amoeba", "cat"}, {{"cat", 3}, {"amoeba", 1}}},
        // Not in name order: the order the kinds first came.
        {{"zebra", "amoeba", "zebra", "cat", "amoeba"}, {{"zebra", 2}, {"amoeba", 2}, {"cat", 1}}},
    };
    for (const Case& c : cases) {
        EatenTally tally;
        for (const std::string& kind : c.eaten)
            tally.add(spawn(kind));
        EXPECT_EQ(itemsOf(tally), c.items);
        // -1 and size are the indexes just outside the items. In the empty case size is 0, so
        // there is no last item to look at.
        const int size = static_cast<int>(c.items.size());
        EXPECT_EQ(tally.getItemCount(), size);
        EXPECT_EQ(tally.getItem(-1), nullptr);
        EXPECT_EQ(tally.getItem(size), nullptr);
        if (size > 0) {
            EXPECT_EQ(tally.getItem(size - 1)->def->name, c.items.back().first);
        }
    }
}

TEST_F(EatenTallyTest, ClearingEmptiesItForTheNextLevel)
{
    EatenTally tally;
    tally.add(spawn("cat"));
    tally.add(spawn("amoeba"));
    tally.clear();
    EXPECT_EQ(tally.getItemCount(), 0);
    EXPECT_EQ(tally.getItem(0), nullptr);
    // A count left over from before the clear would make this 2.
    tally.add(spawn("amoeba"));
    EXPECT_EQ(itemsOf(tally), (Items{{"amoeba", 1}}));
}

TEST_F(EatenTallyTest, EachItemKeepsTheLookOfTheFirstOneEaten)
{
    ImageMap* things = ImageMaps::findMap("things");
    ASSERT_NE(things, nullptr);
    Entity* first = spawn("amoeba");
    // The kind's own cell is 1, so cell 0 can come only from this sprite. The second amoeba still
    // shows 1 and must not replace it.
    first->getSprite()->setCell(0);
    Entity* second = spawn("amoeba");
    EatenTally tally;
    tally.add(first);
    tally.add(second);
    tally.add(spawn("cat"));
    tally.add(spawn("zebra"));

    struct Expected {
        ImageMap* map;
        int cell;
        bool flipX;
    };
    const Expected expected[] = {
        {things, 0, false}, // the first amoeba's cell, not its kind's
        {things, 2, true},  // the frame the cat's animation shows
        {nullptr, 0, false},
    };
    ASSERT_EQ(tally.getItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EatenPicture& picture = tally.getItem(i)->picture;
        EXPECT_EQ(picture.imageMap, expected[i].map);
        EXPECT_EQ(picture.cell, expected[i].cell);
        EXPECT_EQ(picture.flipX, expected[i].flipX);
        EXPECT_FALSE(picture.flipY);
    }
}

TEST_F(EatenTallyTest, SomethingWithoutAKindCountsAsNothing)
{
    LogCapture log;
    EatenTally tally;
    // Three ways to come without a kind: no entity, an entity with no definition, and a picture
    // with no definition.
    tally.add(static_cast<Entity*>(nullptr));
    Entity nothing(nullptr, nullptr);
    tally.add(&nothing);
    tally.add(nullptr, EatenPicture());
    EXPECT_EQ(tally.getItemCount(), 0);
    EXPECT_TRUE(log.contains("without a kind"));
}

} // namespace
