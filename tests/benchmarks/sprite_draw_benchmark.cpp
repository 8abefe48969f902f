// How long a frame of 2000 sprites takes on the headless OpenGL renderer, against the
// same 2000 textured quads handed to SDL_RenderGeometry one by one: what our drawing
// path (sprite, image map, picture) costs on top of the renderer's own work.
//
// Run with SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2. Each frame is timed from its
// first draw until SDL_RenderFlush returns; clearing, reading back and presenting
// happen outside the timed part. The software rasteriser behind the headless renderer
// takes far longer to fill the pixels than the draws take, so the whole frame, pixels
// included, is reported beside the figure as "frame ms".
#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"

#include "tests/benchmarks/benchmark_screen.h"

#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSpritesPerFrame = 2000;
constexpr int kCellSize = 32;
constexpr int kGrid = 8; // 8 x 8 cells of 32 x 32 in one 256 x 256 picture
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

void writeCellPicture(const std::string& path)
{
    const int size = kCellSize * kGrid;
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>((x / kCellSize + y / kCellSize) * 16);
            p[3] = (x % kCellSize == 0 || y % kCellSize == 0) ? 0 : 255;
        }
    }
    stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4);
}

// Where sprite i stands, which cell it shows and its tint: the same for both paths.
struct Placement {
    float x, y;
    int cell;
    SDL_Color colour;
};

Placement placementOf(int i)
{
    const auto byte = [](int v) { return static_cast<Uint8>(v & 0xFF); };
    return {static_cast<float>(16 + (i * 37) % (kScreenWidth - 32)),
            static_cast<float>(16 + (i * 53) % (kScreenHeight - 32)),
            i % (kGrid * kGrid),
            {byte(128 + i * 3), byte(255 - i), byte(i * 7), byte(160 + i % 96)}};
}

struct Scene {
    Scene()
    {
        opened = openBenchmarkScreen(kScreenWidth, kScreenHeight, window, folder);
        writeCellPicture(folder + "cells.png");
        map = std::make_unique<ImageMap>(folder, "cells");
        map->setAlwaysNeeded(true);
        map->ensureLoaded();
        map->takeTextureSize();
        map->addCellGrid(kCellSize, kCellSize, -1);
        for (int i = 0; i < kSpritesPerFrame; ++i)
            placements.push_back(placementOf(i));
    }

    ~Scene()
    {
        map.reset();
        window.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    bool ready(benchmark::State& state)
    {
        if (!opened || !map->isLoaded()) {
            state.SkipWithError("no window or no picture");
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window->getRenderer(), &info);
        state.SetLabel(info.name ? info.name : "unknown renderer");
        return true;
    }

    std::unique_ptr<KWindowSDL> window;
    std::unique_ptr<ImageMap> map;
    std::vector<Placement> placements;
    std::string folder;
    bool opened = false;
};

// Times one frame's draws up to the flush, then finishes the frame untimed: the pixel
// read waits until the frame is really drawn, so no frame's work spills into the next.
template <class Draw> void timeFrames(benchmark::State& state, Scene& scene, Draw draw)
{
    SDL_Renderer* renderer = scene.window->getRenderer();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const auto start = std::chrono::steady_clock::now();
        draw();
        SDL_RenderFlush(renderer);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        scene.window->present(0);
    }
    const std::chrono::duration<double, std::milli> whole = std::chrono::steady_clock::now() - begin;
    state.counters["sprites/frame"] = kSpritesPerFrame;
    state.counters["frame ms"] = whole.count() / static_cast<double>(state.iterations());
}

void BM_SpritesPerFrame(benchmark::State& state)
{
    Scene scene;
    if (!scene.ready(state))
        return;
    std::vector<Sprite> sprites(kSpritesPerFrame);
    for (int i = 0; i < kSpritesPerFrame; ++i) {
        const Placement& p = scene.placements[static_cast<size_t>(i)];
        Sprite& sprite = sprites[static_cast<size_t>(i)];
        sprite.setImage(scene.map.get());
        sprite.setCell(p.cell);
        sprite.setSize(kCellSize);
        sprite.setPosition({p.x, p.y});
        sprite.setColour(p.colour.r / 255.0f, p.colour.g / 255.0f, p.colour.b / 255.0f, p.colour.a / 255.0f);
    }
    // World units are screen pixels.
    ViewTransform view;
    view.setupUnscaled(ViewPoint{Vector2(kScreenWidth * 0.5, kScreenHeight * 0.5), 1.0}, 0, 0, kScreenWidth,
                       kScreenHeight);
    timeFrames(state, scene, [&] {
        for (Sprite& sprite : sprites)
            sprite.draw(view);
    });
}

// The floor: one quad per call, its corners and texture coordinates worked out by hand.
void BM_BareQuadsPerFrame(benchmark::State& state)
{
    Scene scene;
    if (!scene.ready(state))
        return;
    SDL_Renderer* renderer = scene.window->getRenderer();
    SDL_Texture* texture = scene.map->getPicture()->texture();
    const float pictureSize = static_cast<float>(kCellSize * kGrid);
    static const int quadIndices[6] = {0, 1, 2, 1, 3, 2};
    timeFrames(state, scene, [&] {
        for (const Placement& p : scene.placements) {
            const float u1 = static_cast<float>(p.cell % kGrid * kCellSize) / pictureSize;
            const float v1 = static_cast<float>(p.cell / kGrid * kCellSize) / pictureSize;
            const float u2 = u1 + kCellSize / pictureSize, v2 = v1 + kCellSize / pictureSize;
            const float left = p.x - kCellSize / 2.0f, top = p.y - kCellSize / 2.0f;
            const float right = left + kCellSize, bottom = top + kCellSize;
            const SDL_Vertex corners[4] = {{{left, top}, p.colour, {u1, v1}},
                                           {{right, top}, p.colour, {u2, v1}},
                                           {{left, bottom}, p.colour, {u1, v2}},
                                           {{right, bottom}, p.colour, {u2, v2}}};
            SDL_RenderGeometry(renderer, texture, corners, 4, quadIndices, 6);
        }
    });
}

} // namespace

BENCHMARK(BM_SpritesPerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_BareQuadsPerFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
