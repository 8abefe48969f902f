// Quitting from inside the game: the pass that asked still draws and presents its
// frame, and then the loop ends.
#include "app/main_loop.h"

#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A screen that asks to quit in its third update, as a quit button does.
class QuittingScreen : public OGUI::Window {
public:
    static constexpr int kQuitAt = 3;
    // Far past the quit: the loop has not ended, so end it rather than hang.
    static constexpr int kGiveUpAt = 20;

    QuittingScreen(Log& log, KWindowSDL& window) : log_(log), window_(window) { setName("quitter"); }

    void update() override
    {
        OGUI::Window::update();
        log_.push_back("update");
        ++updates_;
        if (updates_ == kQuitAt) {
            GuiManager::instance()->requestQuit();
            log_.push_back("quit");
        }
        if (updates_ == kGiveUpAt)
            window_.setQuitRequested(true);
    }

private:
    Log& log_;
    KWindowSDL& window_;
    int updates_ = 0;
};

class MainLoopTest : public testing::Test {
protected:
    void start()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        if (GuiManager::exists())
            GuiManager::shutdown();
    }

    // The program's own steps, each frame and present noted as it happens.
    MainLoopSteps watchedSteps(Log& log)
    {
        const MainLoopSteps real = managerSteps(*window);
        return {real.update,
                [real, &log] {
                    real.render();
                    log.push_back("render");
                },
                [real, &log] {
                    real.present();
                    log.push_back("present");
                }};
    }

    KWindowSDL* window = nullptr;
};

TEST_F(MainLoopTest, AQuitDuringAnUpdateFinishesThatPassAndEndsTheLoop)
{
    struct Case {
        const char* name;
        bool fixedStep;
    };
    const Case cases[] = {{"fixed step", true}, {"variable step", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(HasFatalFailure());
        if (!c.fixedStep)
            window->setFixedStep(false, window->getFixedStepMs(), window->getMaxUpdatesPerRender());
        Log log;
        QuittingScreen screen(log, *window);
        GuiManager* manager = GuiManager::instance();
        manager->addWindow(&screen);

        runMainLoop(window, watchedSteps(log));

        const Log pass = {"update", "render", "present"};
        const Log quittingPass = {"update", "quit", "render", "present"};
        Log expected;
        for (int i = 1; i < QuittingScreen::kQuitAt; ++i)
            expected.insert(expected.end(), pass.begin(), pass.end());
        expected.insert(expected.end(), quittingPass.begin(), quittingPass.end());
        EXPECT_EQ(log, expected);

        manager->getRoot()->removeChild(&screen);
        GuiManager::shutdown();
    }
}

} // namespace
