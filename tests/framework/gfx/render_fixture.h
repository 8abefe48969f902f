#pragma once
// The framework drawn on the headless screen: a render test that also lets go of
// everything the framework keeps on the renderer (glyph pages, image maps, the shape
// drawer's picture) before the window takes the renderer with it.
#include "framework/data/paths.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/shape_drawer.h"
#include "platform/ktext_engine.h"
#include "tests/support/picture_files.h"
#include "tests/support/render_fixture.h"

#include <gtest/gtest.h>

class DrawTest : public RenderTest {
protected:
    void TearDown() override
    {
        Fonts::destroy();
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        ShapeDrawer::destroyInstance();
        RenderTest::TearDown();
        Paths::destroyInstance();
        KTextEngine::shutdown();
    }
};
