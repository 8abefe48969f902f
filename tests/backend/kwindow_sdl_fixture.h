#pragma once
// SDL started as the program starts it, and one window object that is deleted (and
// so ends SDL) at the end of the test.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "tests/support/render_fixture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

class KWindowSDLTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startSdl());
        window.reset(KPTK::newWindow(0));
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        window.reset();
        KWindowSDL::vsyncWanted = false;
    }

    bool open(int width = 320, int height = 240)
    {
        return window->openWindow(width, height, -1, true, "Glomworld test", 0);
    }

    std::unique_ptr<KWindowSDL> window;
};
