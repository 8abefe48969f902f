/*
 * Checks which inputs make the welcome panel ask the window to quit. Events and button clicks are
 * handed straight to the panel, and the result is read from the window's quit flag, which the key
 * cases share and therefore clear before each event.
 */
#include "screens/welcome_screen.h"

#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/event.h"
#include "framework/ui/key_index.h"
#include "framework/ui/widgets/text_button.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The welcome panel on a running manager (with the framework's empty game).
class WelcomeScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
        screen = std::make_unique<WelcomeScreen>();
        GuiManager::instance()->addWindow(screen.get());
    }

    void TearDown() override
    {
        // The order matters: the root was given a bare pointer, so the panel leaves the tree
        // before it is destroyed, and both happen while the manager still runs.
        GuiManager::instance()->getRoot()->removeChild(screen.get());
        screen.reset();
        GuiManager::shutdown();
    }

    static OGUI::Event keyDown(int key)
    {
        OGUI::Event event(nullptr);
        event.type = OGUI::EventKeyDown;
        event.key = key;
        return event;
    }

    KWindowSDL* window = nullptr;
    std::unique_ptr<WelcomeScreen> screen;
};

// Handing the event over directly bypasses the manager, so the hidden case shows that the panel
// itself ignores Escape while it is not visible.
TEST_F(WelcomeScreenTest, KeysThatQuitAndKeysThatDoNot)
{
    struct Case {
        const char* what;
        int key;
        bool visible;
        bool quits;
    };
    const Case cases[] = {
        {"Escape on the shown panel", keyIndex(KeyEscape), true, true},
        {"Escape on the hidden panel", keyIndex(KeyEscape), false, false},
        {"Return", keyIndex(KeyReturn), true, false},
        {"Q", keyIndex(engineLetterKey('Q')), true, false},
        {"no key", kNoKeyIndex, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the flag set, which would make the hidden panel seem to quit.
        window->setQuitRequested(false);
        screen->setVisible(c.visible);
        const OGUI::Event event = keyDown(c.key);
        screen->handleEvent(&event);
        EXPECT_EQ(window->isQuitRequested(), c.quits);
    }
}

TEST_F(WelcomeScreenTest, TheQuitButtonQuits)
{
    screen->setVisible(true);
    screen->buttonClicked(screen->getQuitButton());
    EXPECT_TRUE(window->isQuitRequested());
}

} // namespace
