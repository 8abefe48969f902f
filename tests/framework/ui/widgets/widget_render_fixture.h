#pragma once
// Widgets drawn on the headless OpenGL window, the base of every widget draw test: a
// root over its 256 x 256 screen, a small art list with pictures in the test's own
// folder, and one frame drawn the way the application draws it.
#include "framework/core/frame_timer.h"
#include "framework/gfx/image_maps.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/support/test_folder.h"

#include <string>

class WidgetRenderTest : public DrawTest {
protected:
    static constexpr double kStep = 0.016;

    void SetUp() override
    {
        DrawTest::SetUp();
        host.width = host.height = kSize;
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(kStep);
        coverScreen(root, kSize, kSize);
    }

    void TearDown() override
    {
        OGUI::Window::setHost(nullptr);
        DrawTest::TearDown();
    }

    // The registry reads this list, its maps always needed, with the pictures in the
    // test folder. Call before making the widgets that look their cells up.
    void useArt(const std::string& mapsXml)
    {
        writeText(folder + "imagemaps.xml", "<imagemaps>" + mapsXml + "</imagemaps>");
        ImageMaps::destroy();
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }

    // Adds w to the root at (x, y) with the given size and lays the tree out once.
    void place(OGUI::Window& w, int x, int y, int width, int height)
    {
        root.addChild(&w);
        w.setMargin(x, y);
        w.setSize(width, height);
        root.updateAll();
    }

    // An update and a draw of the whole tree on a black screen.
    void frame()
    {
        root.updateAll();
        clear(kBlack);
        root.draw();
    }

    WidgetHost host;
    OGUI::Window root;
};
