#pragma once
// Widgets drawn on the headless OpenGL window: a root over its 256 x 256 screen, a
// small art list with pictures in the test's own folder, and one frame drawn the way
// the application draws it.
#include "framework/gfx/fonts.h"
#include "framework/core/frame_timer.h"
#include "framework/gfx/image_maps.h"
#include "framework/data/paths.h"
#include "platform/ktext_engine.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/widgets/widget_fixture.h"

#include <string>

class WidgetRenderTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        host.width = host.height = kSize;
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(0.016);
        coverScreen(root, kSize, kSize);
    }

    void TearDown() override
    {
        // The glyph pages and pictures go before the renderer does.
        Fonts::destroy();
        OGUI::Window::setHost(nullptr);
        RenderTest::TearDown();
        Paths::destroyInstance();
        KTextEngine::shutdown();
    }

    // The registry reads this list, its maps always needed, with the pictures in the
    // test folder. Call before making the widgets that look their cells up.
    void useArt(const std::string& mapsXml)
    {
        writeText(folder + "imagemaps.xml", "<imagemaps>" + mapsXml + "</imagemaps>");
        ImageMaps::destroy();
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }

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
