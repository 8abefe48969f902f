#pragma once
// The application manager started as the program starts it, running the empty game
// (GameHost's defaults: a 1024 x 768 window, no screens, no services), and shut
// down after the test unless the test did so itself.
#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"

#include <SDL.h>
#include <gtest/gtest.h>

class ManagerTest : public testing::Test {
protected:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
        manager = GuiManager::instance();
    }

    void TearDown() override
    {
        if (GuiManager::exists())
            GuiManager::shutdown();
    }

    void pushKey(SDL_Scancode code, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    // 0xAARRGGBB, read back from the renderer.
    Uint32 pixelAt(int x, int y)
    {
        Uint32 pixel = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(window->getRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel;
    }

    KWindowSDL* window = nullptr;
    GuiManager* manager = nullptr;
};
