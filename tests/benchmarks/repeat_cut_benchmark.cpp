// How long cutting a repeating draw into copies of its texture takes, apart from the
// renderer: a screen of tiles, the same layer reaching far beyond the screen, and a
// draw of more copies than the budget allows.
#include "backend/textured_quads.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kWidth = 1024, kHeight = 768;
const VisibleArea kScreen{0, 0, kWidth, kHeight};
const int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

SDL_Vertex corner(float x, float y, float u, float v)
{
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

// The screen and `beyond` times its size on every side, a tile every `tile` pixels.
void cut(benchmark::State& state, float beyond, float tile)
{
    const float left = -kWidth * beyond, top = -kHeight * beyond;
    const float right = kWidth * (1 + beyond), bottom = kHeight * (1 + beyond);
    const float across = (right - left) / tile, down = (bottom - top) / tile;
    const SDL_Vertex quad[4] = {corner(left, top, 0, 0), corner(right, top, across, 0), corner(left, bottom, 0, down),
                                corner(right, bottom, across, down)};
    TexturePieces pieces;
    for (auto _ : state) {
        cutIntoPieces(quad, kQuadIndices, 6, TextureWrap::Repeat, kScreen, kMaxTexturePieces + 2, pieces);
        benchmark::DoNotOptimize(pieces.vertices.data());
    }
    state.counters["pieces"] = static_cast<double>(pieces.count);
}

void ScreenOf8PixelTiles(benchmark::State& state)
{
    cut(state, 0, 8);
}

void LayerFarBeyondTheScreen(benchmark::State& state)
{
    cut(state, 100, 8);
}

void CopiesOfAPixelStopAtTheBudget(benchmark::State& state)
{
    cut(state, 0, 1);
}

} // namespace

BENCHMARK(ScreenOf8PixelTiles);
BENCHMARK(LayerFarBeyondTheScreen);
BENCHMARK(CopiesOfAPixelStopAtTheBudget);
