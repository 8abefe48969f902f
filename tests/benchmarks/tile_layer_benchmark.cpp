// What a frame of one tile layer costs on the headless OpenGL renderer, for a layer of
// 100 x 100 tiles and one of 1000 x 1000 seen through the same 1366 x 768 view. Only
// the cells in view are drawn, so both should cost about the same.
//
// Run with SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2. Each frame is timed from its
// first draw until SDL_RenderFlush returns; clearing, reading back and presenting
// happen outside the timed part.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/view_transform.h"
#include "world/camera/camera.h"
#include "world/tiles/tile.h"
#include "world/tiles/tile_def.h"
#include "world/tiles/tile_defs.h"
#include "world/tiles/tile_layer.h"
#include "world/tiles/tile_layers.h"
#include "world/tiles/visible_cells.h"

#include "tests/benchmarks/benchmark_screen.h"

#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kCellPixels = 128; // tile art holds two picture pixels per world unit
constexpr int kTileSize = 64;    // world units
constexpr int kKinds = 2;

// Two cells side by side, each a different colour with a darker border.
void writeTilePicture(const std::string& path)
{
    const int width = kCellPixels * kKinds, height = kCellPixels;
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            const bool border = x % kCellPixels < 4 || y < 4;
            const bool second = x >= kCellPixels;
            p[0] = static_cast<unsigned char>(second ? 40 : 200);
            p[1] = static_cast<unsigned char>(border ? 60 : 160);
            p[2] = static_cast<unsigned char>(second ? 200 : 40);
            p[3] = 255;
        }
    }
    stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
}

struct Scene {
    Scene()
    {
        opened = openBenchmarkScreen(kScreenWidth, kScreenHeight, window, folder);
        writeTilePicture(folder + "tiles.png");
        std::ofstream(folder + "tiledefs.xml") << "<tiledefs/>";
        TileDefs::setSource(folder + "tiledefs.xml");
        map = std::make_unique<ImageMap>(folder, "tiles");
        map->setAlwaysNeeded(true);
        map->ensureLoaded();
        map->takeTextureSize();
        map->addCellGrid(kCellPixels, kCellPixels, -1);
    }

    ~Scene()
    {
        layers.reset();
        TileDefs::setSource("");
        map.reset();
        window.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A square layer of tilesPerSide x tilesPerSide tiles of the two kinds in a
    // checkerboard, centred on the origin, so it is never drawn as one picture.
    void buildLayer(int tilesPerSide)
    {
        layers = std::make_unique<TileLayers>();
        const int half = tilesPerSide * kTileSize / 2;
        layers->setBounds(-half, -half, half, half);
        std::vector<const TileDef*> kinds;
        for (int kind = 0; kind < kKinds; ++kind) {
            auto def = std::make_unique<TileDef>();
            def->name = "kind" + std::to_string(kind);
            def->imageMap = map.get();
            def->cell = kind;
            kinds.push_back(def.get());
            layers->getDefs().define(std::move(def));
        }
        layer = &layers->addLayer();
        layer->fill({tilesPerSide, tilesPerSide, kTileSize, kTileSize}, [&](int column, int row) {
            return std::make_unique<Tile>(*kinds[static_cast<size_t>((column + row) % kKinds)], TileLook());
        });
    }

    bool ready(benchmark::State& state)
    {
        if (!opened || !map->isLoaded() || !layer || layer->isUniform()) {
            state.SkipWithError("no window, no picture or no checkerboard layer");
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window->getRenderer(), &info);
        state.SetLabel(info.name ? info.name : "unknown renderer");
        return true;
    }

    std::unique_ptr<KWindowSDL> window;
    std::unique_ptr<ImageMap> map;
    std::unique_ptr<TileLayers> layers;
    TileLayer* layer = nullptr;
    std::string folder;
    bool opened = false;
};

void BM_TileLayerFrame(benchmark::State& state)
{
    Scene scene;
    scene.buildLayer(static_cast<int>(state.range(0)));
    if (!scene.ready(state))
        return;
    Camera camera;
    ViewTransform view;
    view.setupUnscaled(camera, 0, 0, kScreenWidth, kScreenHeight);
    SDL_Renderer* renderer = scene.window->getRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const auto start = std::chrono::steady_clock::now();
        scene.layers->drawBack(view);
        SDL_RenderFlush(renderer);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        scene.window->present(0);
    }
    const CellSpan span =
        visibleCells(view.getVisibleRect(), scene.layers->getLeft(), scene.layers->getTop(), scene.layer->getSize());
    state.counters["tiles/frame"] = (span.endColumn - span.firstColumn) * (span.endRow - span.firstRow);
    state.counters["tiles in layer"] = static_cast<double>(state.range(0)) * static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_TileLayerFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
