// The gallery of eaten kinds: eighteen to a page, arrows that wrap at both ends, the
// pictures of the page shown alone in memory, unknown kinds as question marks, and
// Back to the options hub. Galleries of a chosen number of kinds are made from kinds
// that wear the shipped pictures; the names and counts come from the real play screen.
#include "framework/core/text_format.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/eaten_tally.h"
#include "gameplay/records/profile_changes.h"
#include "screens/gallery/entity_gallery.h"
#include "screens/gallery/gallery_item.h"
#include "screens/gallery/gallery_sub_window.h"
#include "screens/options/options_window.h"
#include "screens/screen_names.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"
#include "world/entities/entity_def.h"
#include "world/entities/entity_defs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One shipped picture a made-up kind can wear.
struct Picture {
    ImageMap* map;
    int cell;
};

class GalleryTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The records must outlive the screens that show them.
        game.beforeStop = [this] {
            deleteScreens();
            eaten.reset();
            defs.reset();
        };
        addOptions();
    }

    // The hub stays up beneath the gallery, without the keyboard and not drawing.
    void addOptions()
    {
        options = add<OptionsWindow>();
        showNow(options);
        options->setKeepFocus(false);
        options->setDrawSuppressed(true);
    }

    // Every screen goes, and the hub comes back for the next case.
    void restart()
    {
        deleteScreens();
        addOptions();
    }

    // The pictures of a few shipped kinds the goo eats, one per image map, none of them
    // art that is always loaded; few enough that a page's kinds wear them all.
    static std::vector<Picture> shippedPictures()
    {
        constexpr std::size_t kMostPictures = 6;
        EntityDefs shipped;
        std::vector<Picture> pictures;
        std::set<ImageMap*> seen;
        for (const auto& named : ProfileEaten(&shipped).entries) {
            const EatenPicture picture = pictureOfKind(*named.second.def);
            if (picture.imageMap && !picture.imageMap->isAlwaysNeeded() && seen.insert(picture.imageMap).second)
                pictures.push_back({picture.imageMap, picture.cell});
            if (pictures.size() == kMostPictures)
                break;
        }
        return pictures;
    }

    // `count` kinds "kind00", "kind01" ... in that order. The last kind of a gallery
    // alone wears the last picture, so a page without it does not need that picture.
    void makeKinds(int count)
    {
        pictures = shippedPictures();
        ASSERT_GE(pictures.size(), 2u) << "the shipped kinds wear too few pictures";
        std::string xml = "<entitydefs>\n";
        for (int i = 0; i < count; ++i) {
            const bool last = i == count - 1;
            const Picture& wears = last ? pictures.back() : pictures[i % (pictures.size() - 1)];
            char name[16];
            std::snprintf(name, sizeof name, "kind%02d", i);
            xml += std::string("<entitydef name=\"") + name + "\" imagemap=\"" + wears.map->getName() +
                   "\" imagemapcell=\"" + std::to_string(wears.cell) + "\"/>\n";
        }
        xml += "</entitydefs>\n";
        writeText(testFolder() + "entitydefs.xml", xml);
        EntityDefs::setSourceFolder(testFolder());
        defs = std::make_unique<EntityDefs>();
        EntityDefs::setSourceFolder("");
        eaten = std::make_unique<EatenEntities>(defs.get());
    }

    EntityGallery* galleryOf(int kinds)
    {
        makeKinds(kinds);
        return add<EntityGallery>(eaten.get());
    }

    // As the options hub opens it: sliding in, holding the keyboard.
    void open(EntityGallery* gallery)
    {
        auto* in = new OGUI::Transition;
        in->setType(OGUI::TransitionType::SlideIn);
        in->setSecondType(OGUI::TransitionType::AlphaIn);
        in->setSlideAngle(90);
        in->setDuration(0.25);
        gallery->setTransition(in);
        gallery->setKeepFocus(true);
        ASSERT_TRUE(stepUntil([gallery] { return settled(gallery); }));
    }

    void waitForPage(EntityGallery* gallery)
    {
        ASSERT_TRUE(stepUntil([gallery] { return !gallery->buttonsIgnored(); }));
    }

    static std::string pageLabel(int page, int pages)
    {
        return StringTable::instance()->get("gallerypagenumber", intToString(page), intToString(pages));
    }

    static std::string title(const std::string& total)
    {
        return toUpper(StringTable::instance()->get("gallerytitle", total));
    }

    std::unique_ptr<EntityDefs> defs;
    std::unique_ptr<EatenEntities> eaten;
    std::vector<Picture> pictures;
    OptionsWindow* options = nullptr;
};

TEST_F(GalleryTest, EighteenKindsFillAPageAndTheNineteenthStartsTheNext)
{
    struct Case {
        int kinds;
        int pages;
        int onLastPage;
    };
    for (const Case c : {Case{1, 1, 1}, Case{18, 1, 18}, Case{19, 2, 1}, Case{37, 3, 1}}) {
        SCOPED_TRACE(c.kinds);
        EntityGallery* gallery = galleryOf(c.kinds);
        ASSERT_EQ(gallery->getPageCount(), c.pages);
        ASSERT_EQ(static_cast<int>(gallery->getItems().size()), c.kinds);
        EXPECT_EQ(static_cast<int>(gallery->getPage(c.pages - 1)->children().size()), c.onLastPage);
        EXPECT_EQ(gallery->getItems().front()->getEntry()->def->name, "kind00") << "kinds in name order";
        EXPECT_TRUE(gallery->getPage(0)->isVisible());
        for (int page = 1; page < c.pages; ++page)
            EXPECT_FALSE(gallery->getPage(page)->isVisible());

        open(gallery);
        EXPECT_EQ(gallery->getTitle(), title("0"));
        EXPECT_EQ(gallery->getPageLabel()->getText(), pageLabel(1, c.pages));
        EXPECT_TRUE(gallery->getLeftArrow()->isVisible());
        EXPECT_TRUE(gallery->getRightArrow()->isVisible());
        restart();
    }
}

// With nothing to show there is no first page to show: the gallery says it is empty,
// has no arrows, and an arrow's click does nothing.
TEST_F(GalleryTest, AGalleryOfNoKindsIsEmptyAndBackStillWorks)
{
    EntityGallery* gallery = galleryOf(0);
    open(gallery);
    EXPECT_EQ(gallery->getPageCount(), 0);
    EXPECT_EQ(gallery->getPage(0), nullptr);
    EXPECT_EQ(gallery->getTitle(), toUpper(text("galleryemptytitle")));
    EXPECT_FALSE(gallery->getLeftArrow()->isVisible());
    EXPECT_FALSE(gallery->getRightArrow()->isVisible());
    EXPECT_FALSE(gallery->getPageLabel()->isVisible());

    gallery->buttonClicked(gallery->getLeftArrow());
    gallery->buttonClicked(gallery->getRightArrow());
    step();
    EXPECT_EQ(gallery->getPageIndex(), 0);

    click(gallery->getBackButton());
    EXPECT_TRUE(options->keepsFocus());
    EXPECT_TRUE(stepUntil([gallery] { return !gallery->isVisible(); }));
}

TEST_F(GalleryTest, GalleryWithoutRecordsIsEmpty)
{
    LogCapture log;
    auto* gallery = add<EntityGallery>(nullptr);
    open(gallery);
    EXPECT_EQ(gallery->getPageCount(), 0);
    EXPECT_EQ(gallery->getTitle(), toUpper(text("galleryemptytitle")));
    EXPECT_TRUE(log.contains("no eaten records"));
}

// Each arrow slides the page out and the next one in; past either end it wraps. A
// gallery of one page slides that page out and back in.
TEST_F(GalleryTest, ArrowsWrapAroundBothWays)
{
    struct Case {
        int kinds;
        bool right;
        std::vector<int> pagesVisited;
    };
    const Case cases[] = {
        {19, true, {1, 0, 1}},  {19, false, {1, 0, 1}}, {37, true, {1, 2, 0}},
        {37, false, {2, 1, 0}}, {18, true, {0}},        {18, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kinds) + (c.right ? " right" : " left"));
        EntityGallery* gallery = galleryOf(c.kinds);
        open(gallery);
        OGUI::GraphicButton* arrow = c.right ? gallery->getRightArrow() : gallery->getLeftArrow();
        for (const int expected : c.pagesVisited) {
            SubWindow* leaving = gallery->getPage(gallery->getPageIndex());
            click(arrow);
            ASSERT_EQ(gallery->getPageIndex(), expected) << "the index moves at the click";
            ASSERT_TRUE(leaving->getTransition() || !leaving->isVisible());
            click(arrow);
            EXPECT_EQ(gallery->getPageIndex(), expected) << "a click while paging is ignored";
            waitForPage(gallery);
            for (int page = 0; page < gallery->getPageCount(); ++page)
                EXPECT_EQ(gallery->getPage(page)->isVisible(), page == expected);
            EXPECT_EQ(gallery->getPageLabel()->getText(), pageLabel(expected + 1, gallery->getPageCount()));
        }
        restart();
    }
}

TEST_F(GalleryTest, TheFirstKindOfAPageSitsAtItsTopLeft)
{
    EntityGallery* gallery = galleryOf(19);
    open(gallery);
    click(gallery->getRightArrow());
    waitForPage(gallery);
    const SubWindow* page = gallery->getPage(1);
    const GalleryItem* first = gallery->getItems()[18].get();
    const GalleryItem* sixth = gallery->getItems()[5].get();
    EXPECT_EQ(first->getParent(), page);
    EXPECT_EQ(first->getScreenLeft() - page->getScreenLeft(), 12);
    EXPECT_EQ(first->getScreenTop() - page->getScreenTop(), 20);
    EXPECT_EQ(first->getWidth(), 115);
    EXPECT_EQ(first->getHeight(), 133);
    EXPECT_EQ(sixth->getX(), 5 * 115 + 12) << "six to a row";
    EXPECT_EQ(gallery->getItems()[6]->getY(), 133 + 20);
}

// Opening loads the pictures of the page shown and frees all others; the next page's
// are loaded by the time it slides in.
TEST_F(GalleryTest, OnlyThePageShownKeepsItsPicturesLoaded)
{
    EntityGallery* gallery = galleryOf(19);
    ImageMap* secondPage = pictures.back().map;
    std::vector<ImageMap*> firstPage;
    for (std::size_t i = 0; i + 1 < pictures.size(); ++i)
        firstPage.push_back(pictures[i].map);
    secondPage->markNeeded(1);
    ImageMaps::loadNeeded();
    ASSERT_TRUE(secondPage->isLoaded());

    open(gallery);
    for (ImageMap* map : firstPage)
        EXPECT_TRUE(map->isLoaded()) << map->getName();
    EXPECT_FALSE(secondPage->isLoaded()) << "a picture of no kind on the page is freed";

    click(gallery->getRightArrow());
    ASSERT_TRUE(stepUntil([gallery] { return gallery->getPage(1)->isVisible(); }));
    EXPECT_TRUE(secondPage->isLoaded());
    for (ImageMap* map : firstPage)
        EXPECT_FALSE(map->isLoaded()) << map->getName();

    waitForPage(gallery);
    click(gallery->getLeftArrow());
    ASSERT_TRUE(stepUntil([gallery] { return gallery->getPage(0)->isVisible(); }));
    EXPECT_FALSE(secondPage->isLoaded());
    EXPECT_TRUE(firstPage.front()->isLoaded());
}

TEST_F(GalleryTest, BackReturnsToTheOptionsAndTheGalleryReopensWhereItWasLeft)
{
    EntityGallery* gallery = galleryOf(19);
    open(gallery);
    click(gallery->getRightArrow());
    click(gallery->getBackButton());
    EXPECT_TRUE(gallery->keepsFocus()) << "Back waits while a page slides";
    waitForPage(gallery);

    click(gallery->getBackButton());
    ASSERT_NE(gallery->getTransition(), nullptr);
    EXPECT_EQ(gallery->getTransition()->getType(), OGUI::TransitionType::SlideOut);
    EXPECT_EQ(gallery->getTransition()->getSecondType(), OGUI::TransitionType::AlphaOut);
    EXPECT_FALSE(gallery->keepsFocus());
    EXPECT_TRUE(options->keepsFocus());
    EXPECT_FALSE(options->isDrawSuppressed());
    ASSERT_TRUE(stepUntil([gallery] { return !gallery->isVisible(); }));
    EXPECT_TRUE(options->isVisible());

    open(gallery);
    EXPECT_EQ(gallery->getPageIndex(), 1);
    EXPECT_TRUE(gallery->getPage(1)->isVisible());
    EXPECT_EQ(gallery->getPageLabel()->getText(), pageLabel(2, 2));
}

TEST_F(GalleryTest, WithoutTheOptionsBackLeavesTheGalleryUp)
{
    EntityGallery* gallery = galleryOf(3);
    deleteScreens();
    gallery = add<EntityGallery>(eaten.get());
    open(gallery);
    LogCapture log;
    click(gallery->getBackButton());
    EXPECT_TRUE(gallery->keepsFocus());
    EXPECT_EQ(gallery->getTransition(), nullptr);
    EXPECT_TRUE(log.contains("no options window"));
}

// The play screen's records over the shipped kinds: an eaten kind shows its name and
// count, the others a question mark, and the counts follow the player.
class ShippedGalleryTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        play = add<GameWindow>();
        createPlayer("Tester");
        choosePlayer("Tester");
        gallery = add<EntityGallery>(play->getEatenEntities());
    }

    void eat(const EntityDef* def, int count)
    {
        EatenTally tally;
        for (int i = 0; i < count; ++i)
            tally.add(def, pictureOfKind(*def));
        play->getEatenEntities()->addTally(tally);
    }

    GameWindow* play = nullptr;
    EntityGallery* gallery = nullptr;
};

TEST_F(ShippedGalleryTest, EatenKindsShowTheirCountAndTheOthersAreUnknown)
{
    const auto& entries = play->getEatenEntities()->getWorkingCopy().entries;
    ASSERT_GE(entries.size(), 2u);
    ASSERT_EQ(gallery->getItems().size(), entries.size());
    const GalleryItem* eatenOne = gallery->getItems()[0].get();
    const GalleryItem* other = gallery->getItems()[1].get();
    eat(eatenOne->getEntry()->def, 1234);

    open(gallery);
    EXPECT_EQ(gallery->getTitle(), title("1,234"));
    EXPECT_TRUE(eatenOne->isKnown());
    EXPECT_EQ(eatenOne->getCaption(),
              (std::vector<std::string>{eatenOne->getEntry()->def->displayName, "1,234 eaten"}));
    EXPECT_FALSE(other->isKnown());
    EXPECT_EQ(other->getCaption(), std::vector<std::string>{"Unknown"});

    click(gallery->getBackButton());
    ASSERT_TRUE(stepUntil([this] { return !gallery->isVisible(); }));
    createPlayer("Second");
    choosePlayer("Second");
    open(gallery);
    EXPECT_FALSE(eatenOne->isKnown()) << "the new player has eaten nothing";
    EXPECT_EQ(gallery->getTitle(), title("0"));
}

// Pointed at, a cell grows and spins; let go, it shrinks and springs back upright.
TEST_F(ShippedGalleryTest, APointedCellGrowsAndSpinsThenSettles)
{
    open(gallery);
    const GalleryItem* item = gallery->getItems()[0].get();
    moveTo((item->getScreenLeft() + item->getScreenRight()) / 2, (item->getScreenTop() + item->getScreenBottom()) / 2);
    stepFor(0.2);
    EXPECT_DOUBLE_EQ(item->getGrow(), 1.0);
    EXPECT_GT(item->getAngle(), 0.0);
    EXPECT_LT(item->getAngle(), 360.0);
    EXPECT_DOUBLE_EQ(gallery->getItems()[1]->getGrow(), 0.0);

    moveTo(0, 0);
    stepFor(1.0);
    EXPECT_DOUBLE_EQ(item->getGrow(), 0.0);
    EXPECT_DOUBLE_EQ(item->getAngle(), 0.0);
}

} // namespace
