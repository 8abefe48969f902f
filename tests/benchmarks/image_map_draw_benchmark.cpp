// How long a frame of 2000 image-map cells takes on the headless OpenGL renderer: the
// load of a busy level or a full particle pool.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_map.h"

#include "tests/benchmarks/benchmark_screen.h"

#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCellsPerFrame = 2000;
constexpr int kCellSize = 32;
constexpr int kGrid = 8; // 8 x 8 cells of 32 x 32 in one 256 x 256 picture

// Every cell a different colour, so no two draws are alike to the driver.
std::string writeCellPicture(const std::string& folder)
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
    const std::string path = folder + "cells.png";
    stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4);
    return path;
}

struct Scene {
    Scene()
    {
        opened = openBenchmarkScreen(1024, 768, window, folder);
        writeCellPicture(folder);
        map = std::make_unique<ImageMap>(folder, "cells");
        map->setAlwaysNeeded(true);
        map->ensureLoaded();
        map->takeTextureSize();
        map->addCellGrid(kCellSize, kCellSize, -1);
    }

    ~Scene()
    {
        map.reset();
        window.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::unique_ptr<KWindowSDL> window;
    std::unique_ptr<ImageMap> map;
    std::string folder;
    bool opened = false;
};

void drawFrame(ImageMap& map, int frame)
{
    const int cells = map.getCellCount();
    for (int i = 0; i < kCellsPerFrame; ++i) {
        map.setCell((i + frame) % cells);
        const int x = (i * 37) % 1000;
        const int y = (i * 53) % 740;
        if (i % 2 == 0)
            map.drawCell(x, y, 0, 1.0f, 1.0f, false, false);
        else
            map.drawCentred(static_cast<float>(x), static_cast<float>(y), static_cast<float>((i + frame) % 360), 1.25f,
                            0.8f, i % 3 == 0, false);
    }
}

// The driver may queue draws past the present; reading one pixel back waits until
// the frame is really drawn, so the figure is the whole frame's cost.
void finishFrame(KWindowSDL& window)
{
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(window.getRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    window.present(0);
}

void BM_ImageMapCellsPerFrame(benchmark::State& state)
{
    Scene scene;
    if (!scene.opened || !scene.map->isLoaded()) {
        state.SkipWithError("no window or no picture");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(scene.window->getRenderer(), &info);
    state.SetLabel(info.name ? info.name : "unknown renderer");
    int frame = 0;
    for (auto _ : state) {
        drawFrame(*scene.map, frame++);
        finishFrame(*scene.window);
    }
    state.counters["cells/frame"] = kCellsPerFrame;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ImageMapCellsPerFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
