#pragma once
// The play screen's heads-up windows and its tip window, run without the play screen:
// a root over a screen of the test's size, a host that starts chained transitions at
// the next step as the application does, the game's own texts, and either a small
// art list with the heads-up cells at their shipped sizes (no pictures, for tests that
// only update) or, on the headless OpenGL screen, the game's own art.
#include "framework/core/frame_timer.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/transition.h"
#include "framework/ui/window.h"
#include "gameplay/size_units.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/window_fixture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class HudHost : public TestHost {
public:
    ~HudHost() override
    {
        for (auto& [transition, target] : pending)
            delete transition;
    }
    void queueTransition(OGUI::Transition* transition, OGUI::Window* target) override
    {
        pending.emplace_back(transition, target);
    }
    void startPending()
    {
        std::vector<std::pair<OGUI::Transition*, OGUI::Window*>> due;
        due.swap(pending);
        for (auto& [transition, target] : due)
            target->setTransition(transition);
    }

    std::vector<std::pair<OGUI::Transition*, OGUI::Window*>> pending;
};

// The windows under test go straight into the root, so their parent pixels are
// screen pixels.
class HudScreen {
public:
    static constexpr double kStep = 0.016;

    void setUp(int width, int height)
    {
        host.width = width;
        host.height = height;
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(kStep);
        coverScreen(root, width, height);
    }

    void tearDown()
    {
        OGUI::Window::setHost(nullptr);
        SizeUnits::destroy();
        StringTable::destroyInstance();
    }

    // One application step: the chained transitions start, then the tree updates.
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            host.startPending();
            root.updateAll();
        }
    }
    // Steps until seconds have passed.
    void run(double seconds) { step(static_cast<int>(seconds / kStep + 0.5)); }

    HudHost host;
    OGUI::Window root;
};

// The shipped cells' sizes, without their pictures.
inline const char* const kHudArt = R"(<imagemaps>
  <imagemap name="hud" filename="hud" alwaysneeded="false" width="256" height="256">
    <cell x1="0" y1="0" x2="236" y2="64" name="gwguieat"/>
    <cell x1="0" y1="66" x2="230" y2="122" name="gwguigrowthbar"/>
    <cell x1="0" y1="124" x2="90" y2="202" name="gwguinumbereaten"/>
    <cell x1="92" y1="124" x2="184" y2="164" name="gwguitime"/>
    <cell x1="186" y1="124" x2="192" y2="136" name="gwguigrowthinnerbarleft"/>
    <cell x1="194" y1="124" x2="202" y2="136" name="gwguigrowthinnerbarmiddle"/>
    <cell x1="204" y1="124" x2="210" y2="136" name="gwguigrowthinnerbarright"/>
  </imagemap>
</imagemaps>)";

class HudTest : public testing::Test, public HudScreen {
protected:
    void SetUp() override
    {
        setUp(800, 600);
        useArt(kHudArt);
    }
    void TearDown() override
    {
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        tearDown();
    }

    // Replaces the art list; windows made afterwards look their cells up in it.
    void useArt(const std::string& list)
    {
        writeText(testFolder() + "imagemaps.xml", list);
        ImageMaps::destroy();
        ImageMaps::setSource(testFolder() + "imagemaps.xml", testFolder());
    }
};

// The game's own art on the headless OpenGL screen.
class HudDrawTest : public DrawTest, public HudScreen {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        setUp(kSize, kSize);
        ImageMaps::setSource("", "");
    }
    void TearDown() override
    {
        tearDown();
        DrawTest::TearDown();
    }

    // A step and a draw of the whole tree on a screen of the given colour.
    void frame(Rgba background = kBlack)
    {
        step();
        clear(background);
        root.draw();
    }
};
