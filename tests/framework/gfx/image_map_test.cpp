/*
 * Follows an image map from its list of cells through loading its picture to drawing a cell. The
 * cell tests need no renderer: they set a size by hand and look at the rectangles. The others
 * write small pictures into the test folder, load them and read the painted pixels back. The cell
 * draws use the index last given to setCell, and a load that goes ahead puts it back to -1, so a
 * cell has to be chosen after loading. The need mark decides whether a picture is loaded or
 * dropped, unless the map is set as always needed.
 */
#include "framework/gfx/image_map.h"

#include "backend/kgraphic_sdl.h"
#include "framework/core/app_flags.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// A copy of a cell that can be compared and printed. x2 and y2 lie one past the last pixel, so a
// 32 pixel cell at the origin is 0, 0, 32, 32.
struct Rect {
    int x1, y1, x2, y2;
};

// Copies the cells in index order, so that one comparison checks their number, order and corners
// together.
std::vector<Rect> cellsOf(const ImageMap& map)
{
    std::vector<Rect> cells;
    for (int i = 0; i < map.getCellCount(); ++i) {
        const CellRect* c = map.getCellRect(i);
        cells.push_back({c->x1, c->y1, c->x2, c->y2});
    }
    return cells;
}

// Stands in the same namespace as Rect, where the comparison of two vectors finds it by
// argument-dependent lookup.
bool operator==(const Rect& a, const Rect& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// Lets a failed comparison show the four numbers; without it the test library would print raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.x1 << "," << r.y1 << "," << r.x2 << "," << r.y2 << ")";
}

// Each pixel tells where it came from: red 4 x column, green 4 x row.
Rgba coordinateColour(int x, int y)
{
    // Columns and rows go up to 63, and 63 x 4 = 252 still fits a byte. The full blue keeps even
    // pixel (0, 0) apart from the black of a cleared screen.
    return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 255, 255};
}

Picture coordinatePicture()
{
    Picture picture(64, 64, kBlack);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.set(x, y, coordinateColour(x, y));
    return picture;
}

} // namespace

TEST(ImageMapCells, GridsAddRowByRowAfterTheCellsThere)
{
    // The width and height are given to setSize in place of a loaded picture's size; -1 means not
    // known yet.
    struct Case {
        const char* what;
        int width, height;
        std::function<void(ImageMap&)> add;
        std::vector<Rect> cells;
    };
    // On 100 x 64, three whole columns of 32 fit and 4 pixels are left over; the count of 5 stops
    // the grid in its second row. Padded cells have a border of one pixel on each side, so cells
    // 30 wide come every 32 pixels: 1 to 31, then 33 to 63. A count of -1 takes as many as fit,
    // and 0 takes none.
    const Case cases[] = {
        {"grid of 5 on 100 x 64",
         100,
         64,
         [](ImageMap& m) { m.addCellGrid(32, 32, 5); },
         {{0, 0, 32, 32}, {32, 0, 64, 32}, {64, 0, 96, 32}, {0, 32, 32, 64}, {32, 32, 64, 64}}},
        {"padded grid, all",
         64,
         32,
         [](ImageMap& m) { m.addPaddedCellGrid(30, 30, -1); },
         {{1, 1, 31, 31}, {33, 1, 63, 31}}},
        {"grid after a cell",
         64,
         32,
         [](ImageMap& m) {
             // This cell stays at index 0 and the grid is appended, so indexes already in use keep
             // their meaning.
             m.addCell(5, 6, 7, 8);
             m.addCellGrid(32, 32, -1);
         },
         {{5, 6, 7, 8}, {0, 0, 32, 32}, {32, 0, 64, 32}}},
        {"count 0", 64, 32, [](ImageMap& m) { m.addCellGrid(32, 32, 0); }, {}},
        {"unknown size",
         -1,
         -1,
         [](ImageMap& m) {
             // No grid cell fits a size of -1, so these two add nothing. The full-image cell is
             // added all the same, with the unknown size as its far corner.
             m.addCellGrid(8, 8, -1);
             m.addPaddedCellGrid(8, 8, -1);
             m.addFullImageCell();
         },
         {{0, 0, -1, -1}}},
        {"cell size 0",
         64,
         32,
         [](ImageMap& m) {
             // One bad dimension is enough to refuse the grid: here a width of 0, below a height
             // of -3.
             m.addCellGrid(0, 8, -1);
             m.addPaddedCellGrid(8, -3, -1);
         },
         {}},
        {"full image", 64, 32, [](ImageMap& m) { m.addFullImageCell(); }, {{0, 0, 64, 32}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageMap map("cells");
        map.setSize(c.width, c.height);
        c.add(map);
        EXPECT_EQ(cellsOf(map), c.cells);
    }
}

TEST(ImageMapCells, ZeroCellSizeIsLoggedNotDividedBy)
{
    // Set up before the call whose message it has to catch.
    LogCapture log;
    ImageMap map("tiles");
    map.setSize(64, 64);
    map.addCellGrid(0, 0, -1);
    EXPECT_EQ(map.getCellCount(), 0);
    EXPECT_TRUE(log.contains("Image map tiles: cell grid with cell size 0 x 0 ignored"));
}

TEST(ImageMapCells, CellSizeAnswersZeroWithoutAValidCell)
{
    ImageMap map("cells");
    map.addCell(10, 20, 50, 25);
    // The map has one cell, so -1 lies before the list, 1 just past its end and 99 far out.
    // setCell stores them unchecked, which leaves the check to the size queries.
    for (int index : {-1, 1, 99}) {
        map.setCell(index);
        EXPECT_EQ(map.getCell(), index) << "any index is stored";
        EXPECT_EQ(map.getCellWidth(), 0) << index;
        EXPECT_EQ(map.getCellHeight(), 0) << index;
    }
    map.setCell(0);
    // 50 - 10 = 40 wide and 25 - 20 = 5 high.
    EXPECT_EQ(map.getCellWidth(), 40);
    EXPECT_EQ(map.getCellHeight(), 5);
}

TEST(ImageMapCells, NeedMarkKeepsTheLargestPositiveValue)
{
    ImageMap map("needs");
    // Pairs of the value marked and the mark expected after it. A positive value can just raise
    // the mark, so 200 after 500 leaves 500. Zero or a negative value replaces it, which is why 3
    // counts again after -1.
    const std::pair<int, int> steps[] = {{500, 500}, {200, 500}, {0, 0}, {-1, -1}, {3, 3}, {-5, -5}};
    for (const auto& step : steps) {
        map.markNeeded(step.first);
        EXPECT_EQ(map.getNeeded(), step.second) << "after " << step.first;
    }
}

TEST(ImageMapCells, MipmapsStayOffWhenTheProgramMakesNone)
{
    // The switch is global, so it is put back at the end for the tests that follow.
    const bool saved = useMipmaps;
    useMipmaps = true;
    ImageMap on("a");
    EXPECT_TRUE(on.getMipmaps());
    on.setMipmaps(false);
    EXPECT_FALSE(on.getMipmaps());
    useMipmaps = false;
    ImageMap off("b");
    EXPECT_FALSE(off.getMipmaps());
    // The program's switch wins: a map can turn its own mipmaps off, but not on while the switch
    // is off.
    off.setMipmaps(true);
    EXPECT_FALSE(off.getMipmaps());
    useMipmaps = saved;
}

TEST(ImageCellHandle, SelectsItsCellAndANullMapIsHarmless)
{
    ImageMap map("cells");
    // The map has no cells at all, yet it reports 3: select hands the index on without checking
    // it.
    ImageCell(&map, 3).select();
    EXPECT_EQ(map.getCell(), 3);
    ImageCell(nullptr, 1).select();
}

class ImageMapLoad : public DrawTest {
protected:
    // A loaded map of the picture "name" in the test folder, with its full-image cell.
    std::unique_ptr<ImageMap> loaded(const std::string& name, bool alwaysNeeded = true)
    {
        auto map = std::make_unique<ImageMap>(folder, name);
        map->setAlwaysNeeded(alwaysNeeded);
        // Has to come before ensureLoaded, which leaves a map alone that is neither marked nor
        // always needed.
        map->markNeeded(1);
        map->ensureLoaded();
        // Takes the size from the loaded picture. The full-image cell below is built from that
        // size, so the other order would give it the wrong corner.
        map->takeTextureSize();
        map->addFullImageCell();
        // Loading left the current cell at -1, with which nothing would be drawn.
        map->setCell(0);
        return map;
    }
};

TEST_F(ImageMapLoad, PngWinsOverJpeg)
{
    writePicture(folder + "art.png", Picture(8, 8, kRed));
    writePicture(folder + "art.jpg", Picture(16, 16, kBlue));
    auto map = loaded("art");
    ASSERT_TRUE(map->isLoaded());
    EXPECT_EQ(map->getLoadedFrom(), ImageMap::FromMainFolder);
    // The two files differ in size as well as colour, so the width of 8 and the red pixel both
    // point to the png.
    EXPECT_EQ(map->getWidth(), 8);
    map->blitCell(0, 0, false, false);
    EXPECT_TRUE(nearColour(pixel(4, 4), kRed, kLossyTolerance));
}

TEST_F(ImageMapLoad, JpegTakesTheBmpMaskBeforeThePngMask)
{
    writePicture(folder + "art.jpg", Picture(8, 8, kWhite));
    struct Case {
        const char* what;
        bool bmpMask, pngMask;
        Rgba shown;
    };
    // The brightness of the mask gives the opacity: white shows the picture, black lets the
    // background through. The two masks are opposites, so the third case tells which one was used.
    const Case cases[] = {
        {"no mask: opaque", false, false, kWhite},
        {"only the png mask (white: opaque)", false, true, kWhite},
        {"both: the bmp mask (black: transparent)", true, true, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Masks from an earlier case would still lie in the folder. Removing a file that is not
        // there just fails, and the result is ignored.
        std::remove((folder + "artmask.bmp").c_str());
        std::remove((folder + "artmask.png").c_str());
        if (c.bmpMask)
            writePicture(folder + "artmask.bmp", Picture(8, 8, kBlack));
        if (c.pngMask)
            writePicture(folder + "artmask.png", Picture(8, 8, kWhite));
        // Neither the picture nor a mask is green, so green on the screen means the picture was
        // transparent there.
        clear(kGreen);
        auto map = loaded("art");
        ASSERT_TRUE(map->isLoaded());
        map->blitCell(0, 0, false, false);
        EXPECT_TRUE(nearColour(pixel(4, 4), c.shown, kLossyTolerance));
    }
}

TEST_F(ImageMapLoad, LoadingResetsTheCellAndClipOnlyWhenNeeded)
{
    writePicture(folder + "art.png", Picture(8, 8, kRed));
    // Not always needed, so the mark alone decides whether load does anything.
    auto map = loaded("art", false);
    map->setCell(0);
    map->setClipRect(true, 1, 2, 3, 4);
    map->markNeeded(0);
    map->load();
    EXPECT_EQ(map->getCell(), 0) << "not needed: load does nothing";

    map->markNeeded(1);
    map->load();
    EXPECT_EQ(map->getCell(), -1) << "needed: reset even though the picture was there";
    map->setCell(0);
    // (100, 100) is far outside the clip of 1, 2, 3, 4, so anything painted here shows that the
    // clip is off.
    map->blitCell(100, 100, false, false);
    EXPECT_FALSE(paintedBox().empty()) << "the clip went with the reset";
}

TEST_F(ImageMapLoad, AlwaysNeededMapsStayAsTheyAre)
{
    writePicture(folder + "art.png", Picture(8, 8, kRed));
    auto map = loaded("art");
    KGraphicSDL* picture = map->getPicture();
    map->markNeeded(0);
    map->unloadIfUnneeded();
    map->ensureLoaded();
    EXPECT_EQ(map->getPicture(), picture);
    // A picture loaded again might by chance get the old address, so the pointer alone proves
    // little. The cell would be -1 after a reload, and it is still 0.
    EXPECT_EQ(map->getCell(), 0) << "an always-needed map that has its picture is left alone";

    map->unload();
    EXPECT_FALSE(map->isLoaded());
    EXPECT_EQ(map->getLoadedFrom(), ImageMap::FromMainFolder) << "kept after unloading";
    map->ensureLoaded();
    EXPECT_TRUE(map->isLoaded());
    // The map was marked 0 above; as an always-needed one it carries 10000 after ensureLoaded.
    EXPECT_EQ(map->getNeeded(), 10000);
}

TEST_F(ImageMapLoad, NeedDecidesUnloading)
{
    writePicture(folder + "art.png", Picture(8, 8, kRed));
    auto map = loaded("art", false);
    // The mark of 5 keeps the picture through unloadIfUnneeded. The 0 further down replaces it and
    // lets the picture go, and that same 0 then stops ensureLoaded from bringing it back.
    map->markNeeded(5);
    map->unloadIfUnneeded();
    EXPECT_TRUE(map->isLoaded());
    map->markNeeded(0);
    map->unloadIfUnneeded();
    EXPECT_FALSE(map->isLoaded());
    map->ensureLoaded();
    EXPECT_FALSE(map->isLoaded()) << "not needed, so not loaded again";
}

TEST_F(ImageMapLoad, MissingPictureIsLoggedOnceAndDrawsNothing)
{
    LogCapture log;
    ImageMap map(folder, "nothing");
    // Size and cell are set by hand, so what stops the draws below is the absent picture and not
    // an empty cell list.
    map.setSize(16, 16);
    map.addFullImageCell();
    map.markNeeded(1);
    map.load();
    EXPECT_FALSE(map.isLoaded());
    EXPECT_EQ(map.getLoadedFrom(), ImageMap::FromNowhere);
    // Counted, not just looked for, because the search through several folders and two file types
    // must end in a single message.
    EXPECT_EQ(log.count("Image map nothing: no nothing.png or nothing.jpg in " + folder + " or "), 1);

    map.setCell(0);
    map.drawCellF(10, 10, 0, 1, 1, false, false);
    map.drawCellAnchored(10, 10, 0, 1, 1, false, false);
    map.drawTiled(0, 0, 100, 100, 2, 2);
    map.setColour(1, 0, 0, 1);
    EXPECT_TRUE(paintedBox().empty());
}

// A file that is there but does not decode gives a picture without texture, and no
// fall-back; none of the draws may divide by its zero size.
TEST_F(ImageMapLoad, UndecodablePictureDrawsNothing)
{
    writeText(folder + "broken.png", "not a picture at all");
    // A good picture under the same name: its red would show on the screen if the loader went on
    // to the jpg.
    writePicture(folder + "broken.jpg", Picture(8, 8, kRed));
    auto map = std::make_unique<ImageMap>(folder, "broken");
    map->addCell(0, 0, 8, 8);
    map->setAlwaysNeeded(true);
    map->ensureLoaded();
    // Loaded means that a picture object is there, not that it decoded. A draw therefore gets past
    // this check and meets a width of 0.
    ASSERT_TRUE(map->isLoaded());
    EXPECT_EQ(map->getLoadedFrom(), ImageMap::FromMainFolder);
    map->takeTextureSize();
    EXPECT_EQ(map->getWidth(), 0);

    map->setCell(0);
    map->blitCell(0, 0, false, false);
    map->drawCell(0, 0, 0, 1, 1, false, false);
    map->drawCellF(0, 0, 0, 1, 1, false, false);
    map->drawCentred(20, 20, 30, 2, 1, false, false);
    map->drawCentredPadded(20, 20, 0, 1, 1, false, false, true);
    map->drawCellStretched(0, 0, 100, 100, 0, 1, false, false);
    map->drawTiled(0, 0, 100, 100, 3, 2);
    EXPECT_TRUE(paintedBox().empty());
}

// Adds a loaded 64 x 64 map whose pixels tell their own position. The full image is cell 0, so the
// first cell a test adds has index 1.
class ImageMapDraw : public ImageMapLoad {
protected:
    void SetUp() override
    {
        ImageMapLoad::SetUp();
        writePicture(folder + "coords.png", coordinatePicture());
        map = loaded("coords");
    }
    void TearDown() override
    {
        // The map's picture goes while the renderer is still there, before the base class tears
        // down.
        map.reset();
        ImageMapLoad::TearDown();
    }

    std::unique_ptr<ImageMap> map;
};

TEST_F(ImageMapDraw, ClippingCutsTheSourceAlongWithTheDestination)
{
    struct Case {
        const char* what;
        bool clipOn;
        int x, y;
        Box box;
        int sourceX, sourceY; // what lands on the box's top-left
    };
    // The cell is 40 x 40 from source (8, 8). At (80, 90) it loses 20 columns and 30 rows at the
    // far side and still begins with (8, 8). At (-10, -5) the first 10 columns and 5 rows go, so
    // the box begins with source (18, 13) and ends at 30, 35. At x 100 the cell starts on the
    // clip's exclusive edge, and nothing is left.
    const Case cases[] = {
        {"right and bottom cut", true, 80, 90, {80, 90, 100, 100}, 8, 8},
        {"left and top cut", true, -10, -5, {0, 0, 30, 35}, 18, 13},
        {"no clip", false, 80, 90, {80, 90, 120, 130}, 8, 8},
        {"wholly outside", true, 100, 0, {}, 0, 0},
    };
    map->addCell(8, 8, 48, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        map->setCell(1);
        map->setClipRect(c.clipOn, 0, 0, 100, 100);
        map->drawCell(c.x, c.y, 0, 1, 1, false, false);
        const Box box = paintedBox();
        EXPECT_EQ(box, c.box);
        // An empty box has no corner to sample.
        if (!box.empty()) {
            const Rgba corner = pixel(box.left, box.top);
            // The tolerance of 2 is smaller than the step of 4 between neighbouring pixels, so a
            // source that is off by a single pixel fails.
            EXPECT_TRUE(nearColour(corner, coordinateColour(c.sourceX, c.sourceY), 2));
        }
    }
}

TEST_F(ImageMapDraw, InvalidCurrentCellDrawsNothing)
{
    // The fixture's map holds cell 0 alone, so 1 is the first index past the end.
    for (int index : {-1, 1, 1000}) {
        SCOPED_TRACE(index);
        map->setCell(index);
        map->blitCell(10, 10, false, false);
        map->drawCell(10, 10, 0, 1, 1, false, false);
        map->drawCellF(10, 10, 0, 1, 1, false, false);
        map->drawCellAnchored(10, 10, 0, 1, 1, false, false);
        map->drawCentred(100, 100, 0, 1, 1, false, false);
        map->drawCentredXY(100, 100, 0, 1, 2, 1, false, false);
        map->drawCentredPadded(100, 100, 0, 1, 1, false, false, true);
        map->drawCellStretched(0, 0, 200, 200, 0, 1, false, false);
        EXPECT_TRUE(paintedBox().empty());
    }
    // The same map paints as soon as the index is valid, so the empty boxes above come from the
    // index and not from a map that cannot draw.
    map->setCell(0);
    map->blitCell(10, 10, false, false);
    EXPECT_FALSE(paintedBox().empty());
}

// Even-sized cells land where asked; odd-sized ones half a pixel up and left, which
// the integer draw truncates to a whole pixel.
TEST_F(ImageMapDraw, CentreKeptDrawsPlaceOddCellsAPixelUpAndLeft)
{
    map->addCell(8, 8, 48, 48); // 40 x 40
    map->addCell(8, 8, 13, 13); // 5 x 5
    map->setCell(1);
    // Half of 40 is a whole number, so nothing shifts: the cell starts at (80, 90) and ends at 80
    // + 40 = 120.
    map->drawCellF(80, 90, 0, 1, 1, false, false);
    Box box = paintedBox();
    EXPECT_EQ(box.left, 80);
    EXPECT_EQ(box.top, 90);
    EXPECT_EQ(box.right, 120);

    clear(kBlack);
    map->setCell(2);
    // Half a pixel up and left of 50 is 49.5, which is cut to 49; five pixels on, the cell ends at
    // 54.
    map->drawCellAnchored(50, 50, 0, 1, 1, false, false);
    box = paintedBox();
    EXPECT_EQ(box.left, 49);
    EXPECT_EQ(box.top, 49);
    EXPECT_EQ(box.right, 54);
    EXPECT_EQ(box.bottom, 54);
}

TEST_F(ImageMapDraw, CentredDrawsZoomAboutThePosition)
{
    map->addCell(8, 8, 48, 48);
    map->setCell(1);
    // Zoomed by 2 across and 0.5 down, the 40 x 40 cell becomes 80 x 20. Around (128, 100) that
    // reaches 40 to either side and 10 up and down: 88 to 168 and 90 to 110.
    map->drawCentredXY(128, 100, 0, 2, 0.5, 1, false, false);
    const Box box = paintedBox();
    EXPECT_EQ(box.left, 88);
    EXPECT_EQ(box.right, 168);
    EXPECT_EQ(box.top, 90);
    EXPECT_EQ(box.bottom, 110);
}

TEST_F(ImageMapDraw, StretchedDrawFillsTheRectangle)
{
    map->addCell(8, 8, 48, 48);
    map->setCell(1);
    // The third and fourth arguments are the far corner, not a size, so the 40 x 40 cell is
    // stretched to 100 x 40.
    map->drawCellStretched(10, 20, 110, 60, 0, 1, false, false);
    const Box box = paintedBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 110);
    EXPECT_EQ(box.bottom, 60);
}

TEST_F(ImageMapLoad, TiledPictureRepeatsAcrossAndDown)
{
    // One red quarter among three blue ones, so a mirrored tile would show the wrong colour at one
    // of the sampled points.
    Picture quarters(4, 4, kBlue);
    quarters.fill(0, 0, 2, 2, kRed);
    writePicture(folder + "quarters.png", quarters);
    auto map = loaded("quarters");
    // Three tiles across 96 pixels and two down 64 make a tile 32 x 32. A quarter of it is 16
    // pixels wide, so offsets 8 and 24 hit the quarters' centres, away from blended edges.
    map->drawTiled(0, 0, 96, 64, 3, 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(testing::Message() << "tile " << column << ", " << row);
            const int x = column * 32, y = row * 32;
            EXPECT_TRUE(nearColour(pixel(x + 8, y + 8), kRed, kLossyTolerance));
            EXPECT_TRUE(nearColour(pixel(x + 24, y + 24), kBlue, kLossyTolerance));
            EXPECT_TRUE(nearColour(pixel(x + 24, y + 8), kBlue, kLossyTolerance));
        }
    }
    const Box box = paintedBox();
    EXPECT_EQ(box.right, 96);
    EXPECT_EQ(box.bottom, 64);
}

namespace {
// Two fixed answers to the question of whether the new art is in use, as plain functions whose
// addresses can be given to setNewGraphicsQuery.
bool newSet()
{
    return true;
}
bool oldSet()
{
    return false;
}
} // namespace

TEST_F(ImageMapLoad, SwitchingTheArtSetLeavesMainFolderMapsAlone)
{
    writePicture(folder + "art.png", Picture(8, 8, kRed));
    auto map = loaded("art");
    KGraphicSDL* picture = map->getPicture();
    // A picture from the main folder belongs to neither set, so both answers must leave it alone.
    // A reload would show in the cell, which would be -1.
    for (auto query : {&oldSet, &newSet}) {
        ImageMap::setNewGraphicsQuery(query);
        map->switchGraphicsSet();
        EXPECT_EQ(map->getPicture(), picture);
        EXPECT_EQ(map->getCell(), 0);
    }
    // The query is shared by all maps and outlasts the test. Null brings back the default, the new
    // art, which the next test counts on at its start.
    ImageMap::setNewGraphicsQuery(nullptr);
}

// The shipped pointer art exists in both sets and not in the main graphics folder.
TEST_F(ImageMapLoad, SwitchingTheArtSetReloadsFromTheOtherSet)
{
    // Made without a folder, so the picture is looked for in the shipped art and not in the test
    // folder.
    ImageMap map("mousearrow");
    // Lets both the first load and the reloads below go ahead without a need mark.
    map.setAlwaysNeeded(true);
    map.ensureLoaded();
    ASSERT_EQ(map.getLoadedFrom(), ImageMap::FromNewGraphics);

    ImageMap::setNewGraphicsQuery(&oldSet);
    // Asks the query and loads again when the answer differs from where the picture came from. The
    // second call below gets the same answer and keeps the picture.
    map.switchGraphicsSet();
    EXPECT_TRUE(map.isLoaded());
    EXPECT_EQ(map.getLoadedFrom(), ImageMap::FromOldGraphics);
    KGraphicSDL* oldPicture = map.getPicture();
    map.switchGraphicsSet();
    EXPECT_EQ(map.getPicture(), oldPicture) << "already from the chosen set";

    ImageMap::setNewGraphicsQuery(nullptr);
    map.switchGraphicsSet();
    EXPECT_EQ(map.getLoadedFrom(), ImageMap::FromNewGraphics);
}
