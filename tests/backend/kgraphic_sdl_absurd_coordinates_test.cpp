// Absurd coordinates (a damaged level, a runaway camera) draw something sound or
// nothing; no conversion on the way is left undefined, which the sanitizers check.
#include "backend/kgraphic_sdl.h"
#include "backend/kwindow_sdl.h"
#include "tests/backend/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

class AbsurdCoordinatesTest : public PictureTest {};

TEST_F(AbsurdCoordinatesTest, DrawsSurviveThemAndLaterDrawsStillLand)
{
    // Neither value fits an int, and in C++ converting such a float to an integer type is
    // undefined. Code on the drawing path has to limit or refuse them before it converts.
    const float huge = 1e20f, nan = std::numeric_limits<float>::quiet_NaN();
    KGraphicSDL* shapes = newPicture();
    KGraphicSDL* tiles = pictureOf(quadrants(2, 2));
    // Wrapping lets the source corners lie outside the 2 by 2 picture, so the huge repeat case
    // asks for an enormous number of tiles.
    tiles->setTextureWrap(1);
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"huge rectangle", [&] { shapes->fillRect(-huge, -huge, huge, huge, 1, 1, 1, 1); }},
        {"huge rectangle, corners swapped", [&] { shapes->fillRect(huge, huge, -huge, -huge, 1, 1, 1, 1); }},
        {"rectangle of no number", [&] { shapes->fillRect(nan, 0, 10, nan, 1, 1, 1, 1); }},
        {"huge repeat",
         [&] { tiles->blitArbitraryQuad(0, 0, 1e30f, 0, 1e30f, 1e30f, 0, 1e30f, 0, 0, 99, 0, 99, 99, 0, 99); }},
        {"huge destination",
         [&] {
             tiles->blitArbitraryQuad(0, 0, 8, 0, 8, 8, 0, 8, -1e30f, -1e30f, 1e30f, -1e30f, 1e30f, 1e30f, -1e30f,
                                      1e30f);
         }},
        {"huge clip rectangle",
         [&] {
             KWindowSDL::current->setClip(true, -huge, -huge, huge, huge);
             // The clip is switched off again because it would otherwise still apply to the
             // rectangle drawn after the case.
             KWindowSDL::current->setClip(false, 0, 0, 0, 0);
         }},
        {"huge zoom", [&] { tiles->blitAlphaRectFxF(0, 0, 4, 4, 100, 100, 45, 1e30f, 1, false, false, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(kBlack);
        // What the absurd draw leaves on the screen is not checked, only that it returns. The
        // screen is then cleared, and a plain rectangle must land exactly, which shows that no
        // broken state was left behind.
        c.draw();
        clear(kBlack);
        shapes->fillRect(10, 20, 30, 25, 1, 0, 0, 1);
        EXPECT_EQ(paintedBox(), (Box{10, 20, 30, 25}));
    }
}
