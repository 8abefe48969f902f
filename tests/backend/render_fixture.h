#pragma once
// A headless 256 x 256 window on the OpenGL renderer, pictures made from known pixels
// or written into the test's own folder, and the screen read back after drawing.
#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "tests/support/headless_window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

inline const Rgba kRed{255, 0, 0, 255};
inline const Rgba kGreen{0, 255, 0, 255};
inline const Rgba kBlue{0, 0, 255, 255};
inline const Rgba kWhite{255, 255, 255, 255};
inline const Rgba kBlack{0, 0, 0, 255};
inline const Rgba kYellow{255, 255, 0, 255};

// Pixels x left..right - 1, y top..bottom - 1.
struct ScreenBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenBox& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& b)
{
    return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// Same colour within a filter's or a blend's rounding.
inline bool closeTo(Rgba got, Rgba want, int tolerance = 2)
{
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// Pixels rows top down; as 32-bit values they hold bytes R, G, B, A in memory.
struct TestPixels {
    TestPixels(int w, int h, Rgba fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h, fill) {}
    void set(int x, int y, Rgba c) { rgba[static_cast<size_t>(y) * width + x] = c; }
    void fill(int x1, int y1, int x2, int y2, Rgba c)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                set(x, y, c);
    }
    std::vector<uint32_t> words() const
    {
        std::vector<uint32_t> out(rgba.size());
        for (size_t i = 0; i < rgba.size(); ++i)
            out[i] = rgba[i].r | rgba[i].g << 8 | rgba[i].b << 16 | static_cast<uint32_t>(rgba[i].a) << 24;
        return out;
    }
    // The pixels with only the given number of leading channels kept, as stb writes them.
    std::vector<uint8_t> channels(int count) const
    {
        std::vector<uint8_t> out;
        for (const Rgba& c : rgba) {
            const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
            out.insert(out.end(), bytes, bytes + count);
        }
        return out;
    }

    int width;
    int height;
    std::vector<Rgba> rgba;
};

// Left half red, right half green on the top row; blue and yellow below.
inline TestPixels quadrants(int w, int h)
{
    TestPixels p(w, h, kRed);
    p.fill(w / 2, 0, w, h / 2, kGreen);
    p.fill(0, h / 2, w / 2, h, kBlue);
    p.fill(w / 2, h / 2, w, h, kYellow);
    return p;
}

class PictureTest : public testing::Test {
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
        pictures.clear();
        window.reset();
    }

    KGraphicSDL* newPicture()
    {
        pictures.emplace_back(KPTK::newGraphic());
        return pictures.back().get();
    }

    // A picture of the given pixels, nearest-neighbour so that every texel shows exactly.
    KGraphicSDL* pictureOf(const TestPixels& pixels)
    {
        KGraphicSDL* picture = newPicture();
        picture->setLinearFiltering(false);
        const std::vector<uint32_t> words = pixels.words();
        EXPECT_TRUE(picture->makePictureFromArray(words.data(), pixels.width, pixels.height, false, false));
        return picture;
    }

    std::string writePng(const std::string& name, const TestPixels& pixels, int channels = 4)
    {
        const std::string path = folder + name;
        const std::vector<uint8_t> bytes = pixels.channels(channels);
        EXPECT_NE(
            stbi_write_png(path.c_str(), pixels.width, pixels.height, channels, bytes.data(), pixels.width * channels),
            0);
        return path;
    }

    void clear(Rgba c)
    {
        SDL_SetRenderDrawColor(window->getRenderer(), c.r, c.g, c.b, 255);
        SDL_RenderClear(window->getRenderer());
    }

    std::vector<Rgba> readScreen()
    {
        std::vector<Rgba> screen(kSize * kSize);
        EXPECT_EQ(
            SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, screen.data(), kSize * 4), 0)
            << SDL_GetError();
        return screen;
    }

    Rgba pixel(int x, int y) { return readScreen()[static_cast<size_t>(y) * kSize + x]; }

    // The bounding box of the pixels that differ from the background; all 0 when none do.
    ScreenBox paintedBox(Rgba background = kBlack)
    {
        const std::vector<Rgba> screen = readScreen();
        ScreenBox box{kSize, kSize, -1, -1};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (closeTo(screen[static_cast<size_t>(y) * kSize + x], background, 8))
                    continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        return box.right < 0 ? ScreenBox{} : box;
    }

    std::unique_ptr<KWindowSDL> window;
    std::vector<std::unique_ptr<KGraphicSDL>> pictures;
    std::string folder;
};
