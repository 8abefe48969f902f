/*
 * Draws each kind of mouse pointer on the test screen and checks where its pixels land and when
 * none appear. The cursor takes its pictures from the ImageMaps registry by map name, so SetUp
 * writes a list with one 4 x 4 picture per kind, each in its own colour to show which map was
 * used. A static query decides whether the custom pointer is drawn at all, and it has to be set
 * before drawing and removed afterwards.
 */
#include "framework/gfx/mouse_cursor.h"

#include "framework/gfx/image_maps.h"
#include "tests/framework/gfx/render_fixture.h"

#include <gtest/gtest.h>

namespace {

bool chosen()
{
    return true;
}

class MouseCursorTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        writePicture(folder + "arrow.png", Picture(4, 4, kRed));
        writePicture(folder + "hand.png", Picture(4, 4, kGreen));
        writePicture(folder + "caret.png", Picture(4, 4, kBlue));
        // The cursor finds its pictures under these exact names, "mousecarret" included, so a
        // change of spelling here alone would leave that pointer undrawn.
        writeText(folder + "imagemaps.xml", R"(<imagemaps>
          <imagemap name="mousearrow" filename="arrow" alwaysneeded="true"><cell x1="0" y1="0" x2="4" y2="4"/></imagemap>
          <imagemap name="mousehand" filename="hand" alwaysneeded="true"><cell x1="0" y1="0" x2="4" y2="4"/></imagemap>
          <imagemap name="mousecarret" filename="caret" alwaysneeded="true"><cell x1="0" y1="0" x2="4" y2="4"/></imagemap>
        </imagemaps>)");
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
        MouseCursor::setCustomCursorQuery(&chosen);
    }

    void TearDown() override
    {
        // The query is static and outlives every cursor, so it is taken back here.
        MouseCursor::setCustomCursorQuery(nullptr);
        DrawTest::TearDown();
    }
};

} // namespace

// The expected corner is the position minus the hot spot: (0, 0) for the arrow, (12, 1) for the
// hand, giving 88 and 99, and (7, 6) for the caret, giving 93 and 94.
TEST_F(MouseCursorTest, HotSpotSitsOnThePointer)
{
    struct Case {
        int kind;
        Rgba colour;
        int left, top;
    };
    const Case cases[] = {
        {MouseCursor::Arrow, kRed, 100, 100}, {MouseCursor::Hand, kGreen, 88, 99}, {MouseCursor::Caret, kBlue, 93, 94}};
    MouseCursor cursor;
    cursor.setPosition(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clear(kBlack);
        cursor.setKind(c.kind);
        cursor.draw();
        const Box box = paintedBox();
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.top);
        // The right side of a box is exclusive, so a 4-pixel picture ends at left + 4.
        EXPECT_EQ(box.right, c.left + 4);
        EXPECT_TRUE(nearColour(pixel(c.left, c.top), c.colour, kLossyTolerance));
    }
}

// The screen is not cleared between the steps, so each empty box covers all draws up to there. The
// last draw shows that the same cursor can paint once nothing holds it back.
TEST_F(MouseCursorTest, DrawsNothingWhenHiddenOffOrOfNoKind)
{
    MouseCursor cursor;
    cursor.setPosition(50, 50);
    cursor.hide();
    cursor.draw();
    EXPECT_TRUE(paintedBox().empty()) << "hidden";
    cursor.show();

    // 3 and -1 lie just outside the valid kinds 0 to 2.
    cursor.setKind(3);
    cursor.draw();
    cursor.setKind(-1);
    cursor.draw();
    EXPECT_TRUE(paintedBox().empty()) << "no such kind";

    cursor.setKind(MouseCursor::Arrow);
    MouseCursor::setCustomCursorQuery(nullptr);
    cursor.draw();
    EXPECT_TRUE(paintedBox().empty()) << "the system pointer is in use";

    MouseCursor::setCustomCursorQuery(&chosen);
    cursor.draw();
    EXPECT_FALSE(paintedBox().empty());
}

TEST_F(MouseCursorTest, MissingPointerMapsDrawNothing)
{
    // Replaces the list from SetUp in time, because no lookup has read it yet.
    writeText(folder + "imagemaps.xml", "<imagemaps/>");
    MouseCursor cursor;
    for (int kind = 0; kind < 3; ++kind) {
        cursor.setKind(kind);
        cursor.draw();
    }
    EXPECT_TRUE(paintedBox().empty());
}
