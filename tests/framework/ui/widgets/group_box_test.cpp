/*
 * Checks the plain group box and the one framed with pictures. A box holds a single child, the
 * client, which lies one pixel inside it; widgets added or removed through the box really go in
 * and out of that client. The first tests cover this forwarding, layout and destruction order
 * without drawing. The drawing tests give the frame parts distinct colours, so a pixel shows which
 * part lies there, in which order parts overlap and how alpha passes down the tree.
 */
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/group_box.h"

#include "framework/gfx/image_maps.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GroupBoxTest = WidgetTest;

} // namespace

TEST_F(GroupBoxTest, TheClientSitsOnePixelInsideAndFollowsAResizeInTheSameFrame)
{
    OGUI::GroupBox box;
    place(box, 30, 40, 300, 200);
    OGUI::Window* client = box.getClient();
    EXPECT_EQ(client->getWidth(), 298);
    EXPECT_EQ(client->getHeight(), 198);
    EXPECT_EQ(client->getX(), 1);
    EXPECT_EQ(client->getY(), 1);
    EXPECT_EQ(client->getScreenLeft(), 31);
    EXPECT_EQ(client->getScreenTop(), 41);

    // A single step has to resize both box and client. A client that lagged a frame behind would
    // still be 298 x 198 here.
    box.setSize(120, 80);
    step();
    EXPECT_EQ(client->getWidth(), 118);
    EXPECT_EQ(client->getHeight(), 78);
}

TEST_F(GroupBoxTest, AddedWidgetsLiveInTheClientAndAreLaidOutAgainstIt)
{
    OGUI::GroupBox box;
    Probe widget("widget");
    // Added before the box has its size, so the widget's place must come from the later layout.
    box.addChild(&widget);
    widget.setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Bottom);
    widget.setSize(20, 10);
    widget.setMargin(5, 5);
    place(box, 100, 100, 200, 100);
    step();

    // The parent is the client and not the box it was added to. Code that walks up from a widget
    // meets the client first.
    EXPECT_EQ(widget.getParent(), box.getClient());
    ASSERT_EQ(box.children().size(), 1u);
    EXPECT_EQ(box.children()[0], box.getClient());
    // The right anchor measures from the client's edge: 100 + 1 + 198 is that edge, less the
    // margin of 5 and the width of 20, giving 274. The top works out to 184 in the same way.
    EXPECT_EQ(widget.getScreenLeft(), 100 + 1 + 198 - 5 - 20);
    EXPECT_EQ(widget.getScreenTop(), 100 + 1 + 98 - 5 - 10);
}

TEST_F(GroupBoxTest, RemovingThroughTheBoxTakesTheWidgetOutOfTheClient)
{
    std::vector<std::string> log;
    OGUI::GroupBox box;
    Probe widget("widget", &log);
    box.addChild(&widget);
    place(box, 0, 0, 100, 100);

    // The box isn't the widget's direct parent, so the call has to be handed on to the client.
    box.removeChild(&widget);
    EXPECT_EQ(widget.getParent(), nullptr);
    EXPECT_TRUE(box.getClient()->children().empty());
    ASSERT_EQ(box.children().size(), 1u) << "the client itself stays";
    // Clears what was logged while the widget was still in the tree, so anything found after the
    // step would be a new update.
    log.clear();
    step();
    EXPECT_TRUE(log.empty()) << "a removed widget is no longer updated";
}

TEST_F(GroupBoxTest, WidgetsAndTheBoxMayGoInEitherOrder)
{
    // Deleting the box first leaves its widget without a parent instead of dangling.
    Probe survivor("survivor");
    {
        // The inner scope destroys the box, and its client with it, while the widget lives on.
        OGUI::GroupBox box;
        box.addChild(&survivor);
        place(box, 0, 0, 100, 100);
    }
    EXPECT_EQ(survivor.getParent(), nullptr);

    // Deleting the widget first takes it out of the client.
    OGUI::GroupBox box;
    // Held by pointer so that it can be destroyed at a chosen moment, before the box.
    auto widget = std::make_unique<Probe>("widget");
    box.addChild(widget.get());
    place(box, 0, 0, 100, 100);
    widget.reset();
    EXPECT_TRUE(box.getClient()->children().empty());
    // Walks the tree once more, which would touch the deleted widget if the client had kept it.
    step();
}

namespace {

// Every part of the frame in its own colour, so a pixel tells which part lies there.
// Corners are 8 x 8, edges 4 x 4 and the middle 6 x 6.
struct FrameArt {
    // The colours are filled in by position: corners clockwise from the top left, then edges
    // clockwise from the top, then the middle.
    Rgba topLeft, topRight, bottomRight, bottomLeft, top, right, bottom, left, fill;
};

const FrameArt kPlainArt{{255, 0, 0, 255},     {0, 255, 0, 255},     {0, 0, 255, 255},
                         {255, 255, 0, 255},   {0, 255, 255, 255},   {255, 0, 255, 255},
                         {255, 255, 255, 255}, {128, 128, 128, 255}, {255, 128, 0, 255}};
// Shares no colour with kPlainArt, so a style that picked a part from the other set would be
// noticed.
const FrameArt kFramedArt{{128, 0, 0, 255},     {0, 128, 0, 255},   {0, 0, 128, 255},
                          {128, 128, 0, 255},   {0, 128, 128, 255}, {128, 0, 128, 255},
                          {200, 200, 200, 255}, {64, 64, 64, 255},  {0, 128, 255, 255}};

// The flat middle of the plain style: (0.55, 0.56, 0.73).
const Rgba kFlatMiddle{140, 143, 186, 255};

void writeArt(const std::string& path, const FrameArt& art)
{
    // The rectangles must match the cells in artMap(). Black gaps separate the 4-pixel edges, so
    // reading past an edge cell would show as black.
    Picture picture(64, 16, kBlack);
    picture.fill(0, 0, 8, 8, art.topLeft);
    picture.fill(8, 0, 16, 8, art.topRight);
    picture.fill(16, 0, 24, 8, art.bottomRight);
    picture.fill(24, 0, 32, 8, art.bottomLeft);
    picture.fill(32, 0, 36, 4, art.top);
    picture.fill(40, 0, 44, 4, art.right);
    picture.fill(48, 0, 52, 4, art.bottom);
    picture.fill(56, 0, 60, 4, art.left);
    picture.fill(0, 8, 6, 14, art.fill);
    writePicture(path, picture);
}

// The file name serves as both map name and picture name, and the prefix decides which style finds
// the cells. Two maps in one list need different values for both.
std::string artMap(const std::string& file, const std::string& prefix)
{
    return "<imagemap name=\"" + file + "\" filename=\"" + file +
           "\" alwaysneeded=\"true\" width=\"64\" height=\"16\">"
           "<cell x1=\"0\" y1=\"0\" x2=\"8\" y2=\"8\" name=\"" +
           prefix +
           "topleft\"/>"
           "<cell x1=\"8\" y1=\"0\" x2=\"16\" y2=\"8\" name=\"" +
           prefix +
           "topright\"/>"
           "<cell x1=\"16\" y1=\"0\" x2=\"24\" y2=\"8\" name=\"" +
           prefix +
           "bottomright\"/>"
           "<cell x1=\"24\" y1=\"0\" x2=\"32\" y2=\"8\" name=\"" +
           prefix +
           "bottomleft\"/>"
           "<cell x1=\"32\" y1=\"0\" x2=\"36\" y2=\"4\" name=\"" +
           prefix +
           "top\"/>"
           "<cell x1=\"40\" y1=\"0\" x2=\"44\" y2=\"4\" name=\"" +
           prefix +
           "right\"/>"
           "<cell x1=\"48\" y1=\"0\" x2=\"52\" y2=\"4\" name=\"" +
           prefix +
           "bottom\"/>"
           "<cell x1=\"56\" y1=\"0\" x2=\"60\" y2=\"4\" name=\"" +
           prefix +
           "left\"/>"
           "<cell x1=\"0\" y1=\"8\" x2=\"6\" y2=\"14\" name=\"" +
           prefix +
           "fill\"/>"
           "</imagemap>";
}

class GroupBoxDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        writeArt(folder + "plain.png", kPlainArt);
        writeArt(folder + "framed.png", kFramedArt);
        // Both maps are installed together, after their pictures are written, so either style can
        // be built in any test here.
        useArt(artMap("plain", "groupbox_") + artMap("framed", "gui_groupbox_"));
    }

    // Places w and draws the tree once, on the screen as it is.
    void drawPlaced(OGUI::Window& w, int x, int y, int width, int height)
    {
        place(w, x, y, width, height);
        root.draw();
    }
};

} // namespace

TEST_F(GroupBoxDrawTest, ThePlainBoxIsAOnePixelWhiteOutline)
{
    OGUI::GroupBox box;
    drawPlaced(box, 40, 50, 100, 60);
    const Box painted = paintedBox();
    // The bounds of the outline may be one pixel off in either direction, so they are compared
    // with a tolerance of 1.
    EXPECT_NEAR(painted.left, 40, 1);
    EXPECT_NEAR(painted.top, 50, 1);
    EXPECT_NEAR(painted.right, 141, 1);
    EXPECT_NEAR(painted.bottom, 111, 1);
    EXPECT_TRUE(nearColour(pixel(90, 50), kWhite, 8));
    EXPECT_TRUE(nearColour(pixel(90, 80), kBlack, 2)) << "the inside is left alone";
}

TEST_F(GroupBoxDrawTest, EachStyleDrawsItsOwnPartsWithTheEdgesKeptOffTheCorners)
{
    struct Case {
        int style;
        const FrameArt& art;
        int inset;
    };
    // Style 0 keeps its middle 14 pixels from the border and paints it in a flat colour; style 2
    // keeps 10 and uses the fill picture.
    const Case cases[] = {{0, kPlainArt, 14}, {2, kFramedArt, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        // Both styles are drawn on the same spot and drawPlaced() doesn't clear, so the first
        // would show through the gaps of the second.
        clear(kBlack);
        OGUI::GraphicGroupBox box(c.style);
        EXPECT_EQ(box.getInset(), c.inset);
        // The screen rectangle is (40, 40) to (140, 120).
        drawPlaced(box, 40, 40, 100, 80);
        // Corners take 8 pixels, so the top edge runs from 48 to 131 and the right edge from 48 to
        // 111. The probes sit near both ends of these runs. The last two lie just outside the
        // frame.
        const struct {
            int x, y;
            Rgba want;
        } spots[] = {
            {41, 41, c.art.topLeft},     {138, 41, c.art.topRight}, {138, 118, c.art.bottomRight},
            {41, 118, c.art.bottomLeft}, {50, 41, c.art.top},       {131, 41, c.art.top},
            {138, 50, c.art.right},      {138, 111, c.art.right},   {50, 118, c.art.bottom},
            {41, 50, c.art.left},        {41, 111, c.art.left},     {39, 39, kBlack},
            {140, 120, kBlack},
        };
        for (const auto& spot : spots)
            EXPECT_TRUE(nearColour(pixel(spot.x, spot.y), spot.want, 4)) << "at " << spot.x << "," << spot.y;
        const Rgba middle = c.style == 0 ? kFlatMiddle : c.art.fill;
        EXPECT_TRUE(nearColour(pixel(90, 80), middle, 4));
        // The middle stops at the inset, although its last tiles would reach further.
        EXPECT_TRUE(nearColour(pixel(140 - c.inset - 1, 80), middle, 4));
        // For style 0, x = 125 is still middle and 127 is black; for style 2 it is 129 and 131.
        EXPECT_TRUE(nearColour(pixel(140 - c.inset + 1, 80), kBlack, 4));
        // Taken out so that the next style is drawn alone.
        root.removeChild(&box);
    }
}

TEST_F(GroupBoxDrawTest, ABoxSmallerThanItsCornersOverlapsThemAndDrawsNoEdge)
{
    // The edges would have a length of 12 - 16 = -4, so none is drawn.
    OGUI::GraphicGroupBox box(0);
    // 12 x 12 at (40, 40): every pair of corners overlaps by 4 pixels.
    drawPlaced(box, 40, 40, 12, 12);
    EXPECT_TRUE(nearColour(pixel(41, 41), kPlainArt.topLeft, 4));
    // The left corners cover x from 40 to 47 and the right ones from 44 to 51. At (46, 41) both
    // top corners meet, and at (46, 46) all four do, so the colour shows which was drawn last.
    EXPECT_TRUE(nearColour(pixel(46, 41), kPlainArt.topRight, 4)) << "drawn after the top-left";
    EXPECT_TRUE(nearColour(pixel(50, 50), kPlainArt.bottomRight, 4));
    EXPECT_TRUE(nearColour(pixel(46, 46), kPlainArt.bottomLeft, 4)) << "the last corner drawn";
    const Box painted = paintedBox();
    EXPECT_EQ(painted.left, 40);
    EXPECT_EQ(painted.top, 40);
    EXPECT_EQ(painted.right, 52);
    EXPECT_EQ(painted.bottom, 52);
}

TEST_F(GroupBoxDrawTest, AHalfTransparentParentFadesFrameMiddleAndChildren)
{
    OGUI::Window parent;
    // Only the parent is faded. The box, its client and the inner box have to pick the factor up
    // through the tree.
    parent.setAlpha(0.5);
    OGUI::GraphicGroupBox box(0);
    OGUI::GroupBox inner;
    box.addChild(&inner);
    inner.setMargin(30, 30);
    inner.setSize(20, 20);
    parent.addChild(&box);
    box.setMargin(40, 40);
    box.setSize(100, 80);
    drawPlaced(parent, 0, 0, kSize, kSize);

    // Over black, each part is halved once: 255 becomes 128, and the middle (140, 143, 186)
    // becomes about (70, 72, 93).
    EXPECT_TRUE(nearColour(pixel(41, 41), Rgba{128, 0, 0, 255}, 4));
    EXPECT_TRUE(nearColour(pixel(100, 100), Rgba{70, 72, 93, 255}, 4));
    // The inner outline runs along y = 71, over the middle: half white on the faded middle.
    const Rgba outline = pixel(80, 71);
    EXPECT_TRUE(nearColour(outline, Rgba{163, 164, 174, 255}, 6));
}

TEST_F(GroupBoxDrawTest, WithoutItsArtTheFrameIsLeftOutAndTheMiddleStillDrawn)
{
    // The list is replaced before the box is made, so none of the part names can be found.
    writeText(folder + "imagemaps.xml", "<imagemaps/>");
    OGUI::GraphicGroupBox box(0);
    drawPlaced(box, 40, 40, 100, 80);
    EXPECT_TRUE(nearColour(pixel(41, 41), kBlack, 2));
    // The middle of style 0 is a flat colour and needs no picture, so it appears even though the
    // corner stays black.
    EXPECT_TRUE(nearColour(pixel(90, 80), kFlatMiddle, 4));
}
