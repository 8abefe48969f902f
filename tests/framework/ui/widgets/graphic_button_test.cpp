/*
 * Checks how buttons and plain graphics choose a cell, take its size and draw it. Cells come from
 * one map whose picture gives neighbouring states different colours, so a pixel tells which cell
 * was drawn. One fixture registers the cells without loading a picture, for sizes and lookups; the
 * other writes the picture and compares the screen. Cells are found by name once the list is
 * installed, and a button whose size was not set by hand adopts a changed cell's size at the next
 * step.
 */
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/graphic_button.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One map "art" 64 x 16: four 8 x 8 state cells in a row, red, green, blue and white,
// and a 16 x 12 cell for the pressed state of a button that grows when pressed.
const char* const kArtMap = R"(<imagemap name="art" filename="art" alwaysneeded="true" width="64" height="16">
  <cell x1="0" y1="0" x2="8" y2="8" name="bt_up"/>
  <cell x1="8" y1="0" x2="16" y2="8" name="bt_down"/>
  <cell x1="16" y1="0" x2="24" y2="8" name="bt_over"/>
  <cell x1="24" y1="0" x2="32" y2="8" name="bt_off"/>
  <cell x1="32" y1="0" x2="48" y2="12" name="bt_big"/>
</imagemap>)";

// The rectangles must match the cells in kArtMap. The rest is black, so sampling outside a cell
// shows up as a dark pixel.
Picture artPicture()
{
    Picture art(64, 16, kBlack);
    art.fill(0, 0, 8, 8, kRed);
    art.fill(8, 0, 16, 8, kGreen);
    art.fill(16, 0, 24, 8, kBlue);
    art.fill(24, 0, 32, 8, kWhite);
    art.fill(32, 0, 48, 12, kRed);
    return art;
}

// The art list without a renderer: the cells are known, nothing is loaded.
class GraphicButtonTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        const std::string folder = testFolder();
        // The attribute removed next, with its leading space, is exactly 20 characters long. If it
        // were missing from the map, replace() would throw, because find() would return npos.
        std::string list = std::string("<imagemaps>") + kArtMap + "</imagemaps>";
        // Not needed at start: there is no renderer to load it with.
        list.replace(list.find(R"( alwaysneeded="true")"), 20, "");
        writeText(folder + "imagemaps.xml", list);
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }
    void TearDown() override
    {
        // The maps are shared by the whole program, so both the cells and the source path are
        // reset before the next test.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        WidgetTest::TearDown();
    }
};

class GraphicButtonDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        // The picture must exist before useArt(), as the map is marked as needed at start.
        writePicture(folder + "art.png", artPicture());
        useArt(kArtMap);
    }
};

} // namespace

TEST_F(GraphicButtonTest, AtItsNaturalSizeTheButtonTakesTheSizeOfEachStatesCell)
{
    OGUI::GraphicButton button;
    button.setImages("bt_up", "bt_big", "bt_over", "bt_off");
    root.addChild(&button);
    step();
    EXPECT_EQ(button.getWidth(), 8);
    EXPECT_EQ(button.getHeight(), 8);
    button.setState(OGUI::Button::Down);
    // The size follows the state during the step, from 8 x 8 for bt_up to 16 x 12 for bt_big.
    step();
    EXPECT_EQ(button.getWidth(), 16);
    EXPECT_EQ(button.getHeight(), 12);

    // Setting a size ends the natural sizing, so going back to the 8 x 8 cell no longer changes
    // it.
    button.setSize(30, 20);
    button.setState(OGUI::Button::Up);
    step();
    EXPECT_EQ(button.getWidth(), 30) << "a size set by hand stays";
    EXPECT_EQ(button.getHeight(), 20);
}

TEST_F(GraphicButtonTest, TheStateImageNeedsAllFourCellsAndAKnownState)
{
    OGUI::GraphicButton button;
    EXPECT_EQ(button.getStateImage(), nullptr) << "no cells at all";

    // One unknown name is enough to leave the button without a state image, even in a state whose
    // own cell exists.
    button.setImages("bt_up", "bt_down", "nosuchcell", "bt_off");
    EXPECT_EQ(button.getStateImage(), nullptr);
    button.setSize(10, 10);
    root.addChild(&button);
    // Layout has to cope with the missing image and keep the size set by hand.
    step();
    EXPECT_EQ(button.getWidth(), 10);

    button.setImages("bt_up", "bt_down", "bt_over", "bt_off");
    ImageMap* art = ImageMaps::findMap("art");
    // The button's names are given in the map's own order, so state and cell index happen to be
    // equal.
    const int cells[] = {0, 1, 2, 3};
    for (int state = 0; state < 4; ++state) {
        button.setState(state);
        // The call returns the shared map and also selects the cell in it. The current cell
        // therefore belongs to whoever asked last, and getCell() is read straight afterwards.
        EXPECT_EQ(button.getStateImage(), art) << state;
        EXPECT_EQ(art->getCell(), cells[state]) << "the state's cell is made current";
    }
    // Values on both sides of the range 0 to 3 give null instead of an image.
    for (int state : {-1, 4, 100}) {
        button.setState(state);
        EXPECT_EQ(button.getStateImage(), nullptr) << state;
    }
}

TEST_F(GraphicButtonTest, AGraphicTakesItsCellsSizeUntilASizeIsSet)
{
    OGUI::Graphic graphic;
    root.addChild(&graphic);
    // A graphic takes the new size at once, without the step a button needs. Indices count from 0,
    // so the fifth cell is 4.
    graphic.setCell(ImageMaps::findCell("bt_big"));
    EXPECT_EQ(graphic.getImageMap(), ImageMaps::findMap("art"));
    EXPECT_EQ(graphic.getCellIndex(), 4);
    EXPECT_EQ(graphic.getWidth(), 16);
    EXPECT_EQ(graphic.getHeight(), 12);

    // Still natural: the next cell resizes it again.
    graphic.setCell(ImageMaps::findCell("bt_up"));
    EXPECT_EQ(graphic.getWidth(), 8);

    graphic.setCell(nullptr);
    EXPECT_EQ(graphic.getImageMap(), nullptr);
    EXPECT_EQ(graphic.getCellIndex(), -1);
    EXPECT_EQ(graphic.getWidth(), 8) << "clearing the picture keeps the size";

    // From here on the size is fixed, so the 16 x 12 cell no longer changes it.
    graphic.setSize(50, 40);
    graphic.setCell(ImageMaps::findCell("bt_big"));
    step();
    EXPECT_EQ(graphic.getWidth(), 50);
    EXPECT_EQ(graphic.getHeight(), 40);
}

TEST_F(GraphicButtonTest, AGraphicWithAMapAndAnIndexTheMapLacks)
{
    OGUI::Graphic graphic;
    root.addChild(&graphic);
    // The map has five cells, so 99 names none of them and the graphic has no size. Moving the
    // mouse to its position must still work.
    graphic.setImage(ImageMaps::findMap("art"), 99);
    step();
    EXPECT_EQ(graphic.getWidth(), 0);
    EXPECT_EQ(graphic.getHeight(), 0);
    moveTo(0, 0);

    // The index is kept as given even without a map, and drawing must then simply do nothing
    // harmful.
    graphic.setImage(nullptr, 3);
    EXPECT_EQ(graphic.getImageMap(), nullptr);
    EXPECT_EQ(graphic.getCellIndex(), 3);
    graphic.draw();
}

TEST_F(GraphicButtonDrawTest, EachStateDrawsItsCellInItsColourAndTheHighlightStaysWhite)
{
    OGUI::GraphicButton button;
    button.setImages("bt_up", "bt_down", "bt_over", "bt_off");
    button.setUpColour(1, 0.5, 1, 1);
    button.setDownColour(0.5, 0.5, 0.5, 1);
    button.setDisabledColour(1, 1, 1, 0.5);
    root.addChild(&button);
    button.setMargin(20, 20);

    struct Case {
        int state;
        Rgba want;
    } cases[] = {
        {0, kRed},
        {1, {0, 128, 0, 255}},
        {2, kBlue},
        {3, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        button.setState(c.state);
        frame();
        EXPECT_TRUE(nearColour(pixel(23, 23), c.want, 3));
        // The margin of 20 plus the 8-pixel cell gives the far edge, so no state draws outside its
        // cell.
        EXPECT_EQ(paintedBox(), (Box{20, 20, 28, 28}));
    }
}

TEST_F(GraphicButtonDrawTest, ThePressedOffsetMovesOnlyTheDownPicture)
{
    OGUI::GraphicButton button;
    button.setImages("bt_up", "bt_down", "bt_over", "bt_off");
    button.setPressedOffset(3, 2);
    root.addChild(&button);
    button.setMargin(20, 20);
    for (int state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        button.setState(state);
        frame();
        // Only state 1 moves, to (23, 22); the other three stay at (20, 20).
        const int shift = state == 1 ? 1 : 0;
        const Box box = paintedBox();
        EXPECT_EQ(box.left, 20 + 3 * shift);
        EXPECT_EQ(box.top, 20 + 2 * shift);
    }
}

TEST_F(GraphicButtonDrawTest, ASetSizeStretchesThePictureOverTheButton)
{
    OGUI::GraphicButton button;
    button.setImages("bt_up", "bt_down", "bt_over", "bt_off");
    place(button, 10, 30, 40, 20);
    frame();
    // The 8 x 8 cell fills all 40 x 20 pixels. The probe at (45, 45) lies far outside its natural
    // size.
    EXPECT_EQ(paintedBox(), (Box{10, 30, 50, 50}));
    EXPECT_TRUE(nearColour(pixel(45, 45), kRed, 3));
}

TEST_F(GraphicButtonDrawTest, AButtonWithACellMissingDrawsOnlyItsChildren)
{
    OGUI::GraphicButton button;
    // The button is in its up state, whose cell exists, yet it draws no picture because the fourth
    // name is unknown. Its child is still drawn at 10 + 50 = 60.
    button.setImages("bt_up", "bt_down", "bt_over", "missing");
    OGUI::Graphic child;
    child.setCell(ImageMaps::findCell("bt_over"));
    button.addChild(&child);
    child.setMargin(50, 50);
    place(button, 10, 10, 100, 100);
    frame();
    const Box box = paintedBox();
    EXPECT_EQ(box.left, 60);
    EXPECT_EQ(box.top, 60);
    EXPECT_EQ(box.right, 68);
    EXPECT_TRUE(nearColour(pixel(62, 62), kBlue, 3));
}

TEST_F(GraphicButtonDrawTest, AGraphicDrawsItsCellTintedAndWithoutOneHidesItsChildren)
{
    OGUI::Graphic graphic;
    graphic.setCell(ImageMaps::findCell("bt_off"));
    graphic.setColour(1, 0, 0, 1);
    root.addChild(&graphic);
    graphic.setMargin(100, 40);
    frame();
    EXPECT_TRUE(nearColour(pixel(104, 44), kRed, 3));
    EXPECT_EQ(paintedBox().right, 108);

    // Alpha acts on top of the colour: full red at half opacity over black gives 128.
    graphic.setAlpha(0.5);
    frame();
    EXPECT_TRUE(nearColour(pixel(104, 44), {128, 0, 0, 255}, 3));

    OGUI::Graphic child;
    child.setCell(ImageMaps::findCell("bt_up"));
    graphic.addChild(&child);
    // Unlike a button, a graphic without a cell doesn't pass drawing on to its children, so the
    // red child disappears too.
    graphic.setCell(nullptr);
    frame();
    EXPECT_TRUE(paintedBox().empty());
}
