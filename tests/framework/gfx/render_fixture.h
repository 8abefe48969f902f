#pragma once
// A headless 256 x 256 window on the OpenGL renderer, the screen read back after
// drawing, and small picture files written into the test's own folder.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/shape_drawer.h"
#include "tests/support/headless_window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// One pixel: bytes R, G, B, A, as the screen is read back.
struct Rgba8 {
    uint8_t v[4];
    uint8_t operator[](int i) const { return v[i]; }
};
static_assert(sizeof(Rgba8) == 4, "read back as packed pixels");

inline const Rgba8 kRed{255, 0, 0, 255};
inline const Rgba8 kGreen{0, 255, 0, 255};
inline const Rgba8 kBlue{0, 0, 255, 255};
inline const Rgba8 kWhite{255, 255, 255, 255};
inline const Rgba8 kBlack{0, 0, 0, 255};

// RGBA bytes, rows top to bottom.
struct TestPicture {
    TestPicture(int w, int h, Rgba8 fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    void set(int x, int y, Rgba8 colour) { pixels[static_cast<size_t>(y) * width + x] = colour; }
    void fillRect(int x1, int y1, int x2, int y2, Rgba8 colour)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                set(x, y, colour);
    }

    int width;
    int height;
    std::vector<Rgba8> pixels;
};

// The format follows the name's extension: ".png", ".jpg" (best quality) or ".bmp".
inline void writePicture(const std::string& path, const TestPicture& picture)
{
    const void* data = picture.pixels.data();
    const std::string ext = path.substr(path.size() - 4);
    int written = 0;
    if (ext == ".png")
        written = stbi_write_png(path.c_str(), picture.width, picture.height, 4, data, picture.width * 4);
    else if (ext == ".bmp")
        written = stbi_write_bmp(path.c_str(), picture.width, picture.height, 4, data);
    else
        written = stbi_write_jpg(path.c_str(), picture.width, picture.height, 4, data, 100);
    ASSERT_NE(written, 0) << path;
}

inline void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Opaque colours within a JPEG's or a filter's rounding of the wanted one.
inline bool closeTo(Rgba8 got, Rgba8 want, int tolerance = 12)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return false;
    return true;
}

inline std::ostream& operator<<(std::ostream& out, const Rgba8& c)
{
    return out << "(" << int(c[0]) << ", " << int(c[1]) << ", " << int(c[2]) << ", " << int(c[3]) << ")";
}

class RenderTest : public testing::Test {
protected:
    static constexpr int kSize = 256;

    void SetUp() override
    {
        ASSERT_TRUE(openHeadlessWindow(kSize, window));
        folder = testFolder();
        clear(kBlack);
    }

    void TearDown() override
    {
        // Every picture goes before the renderer does.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        ShapeDrawer::destroyInstance();
        window.reset();
    }

    void clear(Rgba8 colour)
    {
        SDL_Renderer* renderer = window->getRenderer();
        SDL_SetRenderDrawColor(renderer, colour[0], colour[1], colour[2], 255);
        SDL_RenderClear(renderer);
    }

    // The whole back buffer, read before presenting.
    std::vector<Rgba8> readScreen()
    {
        std::vector<Rgba8> screen(kSize * kSize);
        EXPECT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, screen.data(),
                                       kSize * 4),
                  0)
            << SDL_GetError();
        return screen;
    }

    Rgba8 pixel(int x, int y) { return readScreen()[static_cast<size_t>(y) * kSize + x]; }

    // The bounding box of pixels that differ from the background colour.
    struct Box {
        int left = kSize, top = kSize, right = -1, bottom = -1;   // right and bottom inclusive
        bool empty() const { return right < left; }
    };
    Box paintedBox(Rgba8 background = kBlack)
    {
        const std::vector<Rgba8> screen = readScreen();
        Box box;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (closeTo(screen[static_cast<size_t>(y) * kSize + x], background, 8))
                    continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    std::unique_ptr<KWindowSDL> window;
    std::string folder;
};
