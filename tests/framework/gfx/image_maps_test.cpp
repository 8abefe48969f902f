/*
 * Feeds the ImageMaps registry small XML lists with matching PNG files and checks which maps and
 * cells come out, when pictures load and what is logged. The registry is static and reads its list
 * at the first lookup, so each test names its source before it asks for a map or cell. Loading is
 * then driven by need marks followed by loadNeeded, with a global counter watching the progress
 * callback. The base fixture destroys the registry after each test, so nothing read from one list
 * reaches the next test.
 */
#include "framework/gfx/image_maps.h"

#include "tests/framework/gfx/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Global because countProgress takes no arguments and so cannot reach the fixture. SetUp sets it
// to zero for each test.
int progressCalls = 0;

void countProgress()
{
    ++progressCalls;
}

class ImageMapsTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        progressCalls = 0;
        ImageMaps::setProgressCallback(&countProgress);
        // 64 x 32 holds exactly two 32 x 32 grid cells, which the "particles" list relies on.
        writePicture(folder + "parts.png", Picture(64, 32, kRed));
        writePicture(folder + "gui.png", Picture(64, 64, kBlue));
    }

    void TearDown() override
    {
        // Detached before the base class ends the registry, so tests outside this fixture do not
        // report into the counter.
        ImageMaps::setProgressCallback(nullptr);
        DrawTest::TearDown();
    }

    // The registry reads this list and finds its pictures in the test folder.
    void useList(const std::string& xml)
    {
        writeText(folder + "imagemaps.xml", xml);
        // Only names the source; no registry exists until the first lookup. A test can therefore
        // still start a log capture after this call and catch the messages of the read.
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }
};

// Two corners, not a corner and a size: the second 32 x 32 grid cell is {32, 0, 64, 32}.
struct Rect {
    int x1, y1, x2, y2;
};

// A failed ASSERT here leaves only this helper, and the calling test goes on with its next cell.
// The trace names the index, since all calls fail at the same few places.
void expectCell(ImageMap* map, int index, Rect want)
{
    SCOPED_TRACE(testing::Message() << "cell " << index);
    ASSERT_NE(map, nullptr);
    const CellRect* cell = map->getCellRect(index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->x1, want.x1);
    EXPECT_EQ(cell->y1, want.y1);
    EXPECT_EQ(cell->x2, want.x2);
    EXPECT_EQ(cell->y2, want.y2);
}

} // namespace

// Indices count the cells made, not the elements read. "broken" lacks y2 and the first cellgrid
// lacks a height, so neither uses up an index: "second" is 1, the full image 2, the padded cell 3,
// the grid 4 and 5, and the unnamed cell 6.
TEST_F(ImageMapsTest, CellsFollowTheDocumentOrderAndIncompleteOnesAreSkipped)
{
    useList(R"(<imagemaps>
      <imagemap name="gui" filename="gui" width="64" height="64" automipmaplevels="3">
        <cell x1="0" y1="0" x2="10" y2="10" name="first"/>
        <cell x1="0" y1="0" x2="10" name="broken"/>
        <cell x1="10" y1="0" x2="20" y2="10" name="second"/>
        <cellgrid width="16"/>
        <fullimagecell/>
        <cellgridpadded width="30" height="30" number="1"/>
        <cellgrid width="32" height="32" number="2"/>
        <picture/>
        <cell x1="1" y1="2" x2="3" y2="4"/>
      </imagemap>
      <other name="x" filename="gui"/>
    </imagemaps>)");
    ImageMap* gui = ImageMaps::findMap("gui");
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(ImageMaps::instance()->getMapCount(), 1);
    // The map is not loaded at this point, so the width comes from the list and not from the
    // picture.
    EXPECT_EQ(gui->getWidth(), 64);
    EXPECT_EQ(gui->getAutoMipmapLevels(), 3);
    EXPECT_FALSE(gui->isAlwaysNeeded());
    EXPECT_FALSE(gui->isLoaded());
    ASSERT_EQ(gui->getCellCount(), 7);
    expectCell(gui, 0, {0, 0, 10, 10});
    expectCell(gui, 1, {10, 0, 20, 10});
    expectCell(gui, 2, {0, 0, 64, 64});
    // The padding is one pixel before the cell, so a 30-pixel cell runs from 1 to 31.
    expectCell(gui, 3, {1, 1, 31, 31});
    expectCell(gui, 4, {0, 0, 32, 32});
    expectCell(gui, 5, {32, 0, 64, 32});
    expectCell(gui, 6, {1, 2, 3, 4});

    ImageCell* second = ImageMaps::findCell("second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getMap(), gui);
    EXPECT_EQ(second->getIndex(), 1);
    // Selecting a named cell changes state in its map: the map's current cell becomes the index of
    // that cell.
    second->select();
    EXPECT_EQ(gui->getCell(), 1);
    EXPECT_EQ(ImageMaps::findCell("broken"), nullptr);
    EXPECT_EQ(ImageMaps::findCell("nosuchcell"), nullptr);
    // Only cells with a name enter the registry's count, here "first" and "second", while the map
    // itself holds seven.
    EXPECT_EQ(ImageMaps::instance()->getCellCount(), 2);
}

// A map needs both attributes. Without one of them its cells are dropped too, even when they are
// complete and named.
TEST_F(ImageMapsTest, ImagemapWithoutNameOrFilenameMakesNoMap)
{
    useList(R"(<imagemaps>
      <imagemap name="nofile"><cell x1="0" y1="0" x2="1" y2="1" name="orphan"/></imagemap>
      <imagemap filename="gui"><cell x1="0" y1="0" x2="1" y2="1" name="nameless"/></imagemap>
    </imagemaps>)");
    EXPECT_EQ(ImageMaps::findMap("nofile"), nullptr);
    EXPECT_EQ(ImageMaps::findCell("orphan"), nullptr);
    EXPECT_EQ(ImageMaps::findCell("nameless"), nullptr);
    EXPECT_EQ(ImageMaps::instance()->getMapCount(), 0);
}

// "dot" is defined in two maps and "a" is defined twice; a lookup gives the last definition of
// each.
TEST_F(ImageMapsTest, LaterNamesWinAndEarlierCellsKeepTheirMap)
{
    useList(R"(<imagemaps>
      <imagemap name="a" filename="gui"><cell x1="0" y1="0" x2="1" y2="1" name="dot"/></imagemap>
      <imagemap name="b" filename="parts">
        <cell x1="0" y1="0" x2="2" y2="2"/><cell x1="0" y1="0" x2="3" y2="3" name="dot"/>
      </imagemap>
      <imagemap name="a" filename="parts"><cell x1="0" y1="0" x2="4" y2="4" name="other"/></imagemap>
    </imagemaps>)");
    ImageCell* dot = ImageMaps::findCell("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getMap(), ImageMaps::findMap("b"));
    // The unnamed cell before it in map "b" has index 0. The earlier "dot" in the first "a" would
    // also be 0, so the index tells the two apart.
    EXPECT_EQ(dot->getIndex(), 1);

    ImageMap* a = ImageMaps::findMap("a");
    ASSERT_NE(a, nullptr);
    // getName gives the picture's file name, not the key "a". The first "a" would answer "gui".
    EXPECT_EQ(a->getName(), "parts");
    ImageCell* other = ImageMaps::findCell("other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getMap(), a);
}

TEST_F(ImageMapsTest, FirstLookupReadsTheListAndLoadsTheAlwaysNeededMaps)
{
    useList(R"(<imagemaps>
      <imagemap name="particles" filename="parts" alwaysneeded="true" width="64" height="32">
        <cellgrid width="32" height="32"/>
      </imagemap>
      <imagemap name="gui" filename="gui"/>
      <imagemap name="menu" filename="gui" alwaysneeded="false"/>
    </imagemaps>)");
    // Has to come before any lookup, because findMap creates the registry.
    ASSERT_FALSE(ImageMaps::exists());
    ImageMap* particles = ImageMaps::findMap("particles");
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isLoaded());
    EXPECT_EQ(particles->getLoadedFrom(), ImageMap::FromMainFolder);
    // A grid without a number fills the map: 64 / 32 = 2 columns and 32 / 32 = 1 row.
    EXPECT_EQ(particles->getCellCount(), 2);
    EXPECT_FALSE(ImageMaps::findMap("gui")->isLoaded());
    EXPECT_FALSE(ImageMaps::findMap("menu")->isLoaded());
    // That is 8 calls, one more than a plain loadNeeded over three maps gives in the next test.
    EXPECT_EQ(progressCalls, 3 + 3 + 2) << "once per map in each pass, then twice";
}

TEST_F(ImageMapsTest, LoadPassesFollowTheNeedMarks)
{
    useList(R"(<imagemaps>
      <imagemap name="particles" filename="parts" alwaysneeded="true"/>
      <imagemap name="gui" filename="gui"/>
      <imagemap name="menu" filename="gui"/>
    </imagemaps>)");
    ImageMap* particles = ImageMaps::findMap("particles");
    ImageMap* gui = ImageMaps::findMap("gui");
    ImageMap* menu = ImageMaps::findMap("menu");

    // A mark above zero asks for the picture and zero gives it up, but the test looks at the
    // result only after loadNeeded has acted on the marks.
    ImageMaps::markAllNeeded(10000);
    ImageMaps::loadNeeded();
    EXPECT_TRUE(gui->isLoaded());
    EXPECT_TRUE(menu->isLoaded());

    // Drops the calls made by the first lookup and the first loading round.
    progressCalls = 0;
    ImageMaps::markAllNeeded(0);
    ImageMaps::loadNeeded();
    EXPECT_TRUE(particles->isLoaded());
    EXPECT_FALSE(gui->isLoaded());
    EXPECT_FALSE(menu->isLoaded());
    // The count follows the number of maps, not the work done: "particles" stays loaded through
    // this round and is still reported in both passes.
    EXPECT_EQ(progressCalls, 3 + 3 + 1);

    // Raises the mark of one map only. "gui" keeps the zero from markAllNeeded and stays unloaded.
    menu->markNeeded(1);
    ImageMaps::loadNeeded();
    EXPECT_FALSE(gui->isLoaded());
    EXPECT_TRUE(menu->isLoaded());
}

TEST_F(ImageMapsTest, SwitchingTheArtSetKeepsMapsFromTheMainFolder)
{
    useList(R"(<imagemaps><imagemap name="particles" filename="parts" alwaysneeded="true"/></imagemaps>)");
    ImageMap* particles = ImageMaps::findMap("particles");
    KGraphicSDL* picture = particles->getPicture();
    ImageMaps::switchGraphicsSet();
    // The same pointer as before shows that the picture was kept and not loaded again.
    EXPECT_EQ(particles->getPicture(), picture);
}

TEST_F(ImageMapsTest, MissingPictureIsNamedAndTheOtherMapsLoad)
{
    // Must exist before the first lookup, since that is when the always needed maps load and the
    // message is written.
    LogCapture log;
    useList(R"(<imagemaps>
      <imagemap name="lost" filename="lostart" alwaysneeded="true"/>
      <imagemap name="particles" filename="parts" alwaysneeded="true"/>
    </imagemaps>)");
    EXPECT_FALSE(ImageMaps::findMap("lost")->isLoaded());
    EXPECT_TRUE(ImageMaps::findMap("particles")->isLoaded());
    // The message carries the file name "lostart", not the map name "lost". Exactly one is
    // expected although two lookups were made.
    EXPECT_EQ(log.count("Image map lostart: no lostart.png or lostart.jpg in " + folder), 1);
}

// The truncated list holds one complete imagemap before the break, and not even that one is kept:
// a list is taken whole or not at all.
TEST_F(ImageMapsTest, UnusableListLeavesTheRegistryEmpty)
{
    struct Case {
        const char* what;
        const char* text; // null: no file
        const char* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, "is missing; no image maps are available"},
        {"truncated", R"(<imagemaps><imagemap name="particles" filename="parts" alwaysneeded="true"/><imagemap na)",
         "could not be read; no image maps are available"},
        {"empty", "", "could not be read; no image maps are available"},
        {"garbage", "\x01\x02 not xml at all", "could not be read; no image maps are available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so a case with null text finds none wherever it stands
        // in the table.
        std::remove((folder + "imagemaps.xml").c_str());
        if (c.text)
            writeText(folder + "imagemaps.xml", c.text);
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
        LogCapture log;
        EXPECT_EQ(ImageMaps::findMap("particles"), nullptr);
        EXPECT_EQ(ImageMaps::findCell("anything"), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
        // The loading calls must also cope with a registry that has no maps.
        ImageMaps::markAllNeeded(10000);
        ImageMaps::loadNeeded();
        ImageMaps::switchGraphicsSet();
        EXPECT_EQ(ImageMaps::instance()->getMapCount(), 0);
        // Lets the next case's first lookup build a new registry from its own file.
        ImageMaps::destroy();
    }
}
