// The laboratory's tiles as a level's author lays them: every piece where its name says,
// joining every piece that may sit beside it without a seam, at the size the game
// draws tiles from.
#include "content/tool/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace art;

namespace {

constexpr int tilePixels = 128; // twice the 64 world units a tile covers

// Which corners of a tile lie in its terrain, as the names promise: 1 top left,
// 2 top right, 4 bottom left, 8 bottom right. The floor has none.
struct Piece {
    const char* suffix;
    int corners;
};
const Piece kPieces[] = {
    {"", 15},
    {"_top", 12},
    {"_bottom", 3},
    {"_left", 10},
    {"_right", 5},
    {"_topleft", 8},
    {"_topright", 4},
    {"_bottomleft", 2},
    {"_bottomright", 1},
    {"_innertopleft", 7},
    {"_innertopright", 11},
    {"_innerbottomleft", 13},
    {"_innerbottomright", 14},
};
const char* const kTerrains[] = {"labwall", "labwater"};
constexpr const char* kFloor = "labfloor";

int rightSide(int c)
{
    return ((c >> 1) & 1) | ((c >> 3) & 1) << 1;
}
int leftSide(int c)
{
    return (c & 1) | ((c >> 2) & 1) << 1;
}
int bottomSide(int c)
{
    return (c >> 2) & 3;
}
int topSide(int c)
{
    return c & 3;
}

// A cell and the picture it is cut from.
struct TileLook {
    const PictureDef* picture = nullptr;
    const CellDef* cell = nullptr;
};

// The named cell, in the given picture or, without one, wherever it is.
TileLook findCell(const Catalogue& content, const std::string& map, const std::string& name)
{
    for (const PictureDef& picture : content.pictures)
        for (const CellDef& cell : picture.cells)
            if ((map.empty() || picture.name == map) && cell.name == name)
                return {&picture, &cell};
    return {};
}

const TileDefinition* findTile(const Catalogue& content, const std::string& name)
{
    for (const TileDefinition& tile : content.tiles)
        if (tile.name == name)
            return &tile;
    return nullptr;
}

// What a tile can show: its cell, or every frame of its animation.
std::vector<TileLook> looksOf(const Catalogue& content, const TileDefinition& tile)
{
    if (tile.animation.empty())
        return {findCell(content, tile.imageMap, tile.cell)};
    std::vector<TileLook> looks;
    for (const AnimationDefinition& animation : content.animations)
        if (animation.name == tile.animation)
            for (const AnimationFrame& frame : animation.frames)
                looks.push_back(findCell(content, "", frame.cell));
    return looks;
}

// A tile drawn alone with one pixel of what its art says lies beyond each side.
Canvas alone(const CellDef& cell, ArtSet set)
{
    CellDef c = cell;
    const int w = c.x2 - c.x1, h = c.y2 - c.y1;
    c.x1 = c.y1 = 1;
    c.x2 = 1 + w;
    c.y2 = 1 + h;
    c.bleed = 1;
    return renderPicture({"alone", w + 2, h + 2, false, FileKind::Png, {c}}, set);
}

float difference(Premul a, Premul b)
{
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}

struct Drawn {
    std::string name; // with the frame, for messages
    int corners;
    Canvas canvas;
};

class TileSeams : public testing::TestWithParam<ArtSet> {
protected:
    // The floor and every look of every piece of one terrain.
    std::vector<Drawn> terrain(const std::string& prefix)
    {
        std::vector<Drawn> out;
        add(out, kFloor, 0);
        for (const Piece& p : kPieces)
            add(out, prefix + p.suffix, p.corners);
        return out;
    }

    void add(std::vector<Drawn>& out, const std::string& name, int corners)
    {
        const TileDefinition* tile = findTile(content, name);
        ASSERT_NE(tile, nullptr) << name;
        const std::vector<TileLook> looks = looksOf(content, *tile);
        ASSERT_FALSE(looks.empty()) << name;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            ASSERT_NE(looks[i].cell, nullptr) << name;
            const std::string label = looks.size() > 1 ? name + " frame " + std::to_string(i + 1) : name;
            out.push_back({label, corners, alone(*looks[i].cell, GetParam())});
        }
    }

    Catalogue content = contentCatalogue();
};

// Where the first tile's art carries on past its side it must show exactly what the
// second tile shows there, and the other way round; `across` steps from the first
// tile into the second.
float worstSeam(const Drawn& first, const Drawn& second, bool across)
{
    constexpr int inner = tilePixels, past = tilePixels + 1;
    float worst = 0;
    for (int along = 1; along <= tilePixels; ++along) {
        const auto at = [&](const Drawn& d, int step) {
            return across ? d.canvas.at(step, along) : d.canvas.at(along, step);
        };
        worst = std::max(worst, difference(at(first, past), at(second, 1)));
        worst = std::max(worst, difference(at(first, inner), at(second, 0)));
    }
    return worst;
}

const char* setName(const testing::TestParamInfo<ArtSet>& info)
{
    return folderName(info.param);
}

} // namespace

TEST_P(TileSeams, PiecesWhoseSharedCornersAgreeJoinWithoutASeam)
{
    constexpr float mostDifference = 3.0f / 255;
    for (const char* prefix : kTerrains) {
        const std::vector<Drawn> tiles = terrain(prefix);
        // How often each tile met a neighbour on its right, left, bottom and top: a
        // set in which some side has no partner at all cannot be laid.
        std::map<std::string, std::array<int, 4>> met;
        for (const Drawn& a : tiles) {
            for (const Drawn& b : tiles) {
                if (rightSide(a.corners) == leftSide(b.corners)) {
                    ++met[a.name][0];
                    ++met[b.name][1];
                    EXPECT_LE(worstSeam(a, b, true), mostDifference) << a.name << " left of " << b.name;
                }
                if (bottomSide(a.corners) == topSide(b.corners)) {
                    ++met[a.name][2];
                    ++met[b.name][3];
                    EXPECT_LE(worstSeam(a, b, false), mostDifference) << a.name << " above " << b.name;
                }
            }
        }
        for (const Drawn& d : tiles)
            for (int side = 0; side < 4; ++side)
                EXPECT_GT(met[d.name][side], 0) << d.name << " side " << side;
    }
}

// The same pieces side by side the wrong way round must show a seam, or the check
// above could pass on art that ignores where its edges lie.
TEST_P(TileSeams, PiecesThatDisagreeShowTheirSeam)
{
    for (const char* prefix : kTerrains) {
        const std::vector<Drawn> tiles = terrain(prefix);
        const auto named = [&](const std::string& name) -> const Drawn& {
            return *std::find_if(tiles.begin(), tiles.end(), [&](const Drawn& d) { return d.name == name; });
        };
        const std::string p = prefix;
        EXPECT_GT(worstSeam(named(kFloor), named(p + "_right"), true), 0.1f) << prefix;
        EXPECT_GT(worstSeam(named(p + "_top"), named(kFloor), false), 0.1f) << prefix;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, TileSeams, testing::Values(ArtSet::New, ArtSet::Old), setName);

// A layer of nothing but one tile is drawn as that tile's whole picture repeated, so a
// tile that fills its square must be the whole of its picture; and every tile, frames
// included, is drawn from the size the game expects.
TEST(TileArt, TilesAreTwiceTheirWorldSizeAndFillingTilesOwnTheirPicture)
{
    const Catalogue content = contentCatalogue();
    for (const TileDefinition& tile : content.tiles) {
        const bool fills = tile.name == kFloor ||
                           std::find(std::begin(kTerrains), std::end(kTerrains), tile.name) != std::end(kTerrains);
        for (const TileLook& look : looksOf(content, tile)) {
            ASSERT_NE(look.cell, nullptr) << tile.name;
            EXPECT_EQ(look.cell->x2 - look.cell->x1, tilePixels) << tile.name;
            EXPECT_EQ(look.cell->y2 - look.cell->y1, tilePixels) << tile.name;
            EXPECT_FALSE(look.picture->alwaysNeeded) << tile.name << ": a level loads its own tiles";
            if (fills) {
                EXPECT_EQ(look.picture->cells.size(), 1u) << tile.name;
                EXPECT_TRUE(look.picture->width == tilePixels && look.picture->height == tilePixels) << tile.name;
            }
        }
    }
}

// The water ripples: no frame repeats the one before it, the first following the last.
TEST(TileArt, TheWaterMovesInEveryFrame)
{
    const Catalogue content = contentCatalogue();
    const TileDefinition* water = findTile(content, "labwater");
    ASSERT_NE(water, nullptr);
    const std::vector<TileLook> frames = looksOf(content, *water);
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_TRUE(frames[i].cell && frames[(i + 1) % frames.size()].cell);
        const Image8 a = alone(*frames[i].cell, ArtSet::New).toImage();
        const Image8 b = alone(*frames[(i + 1) % frames.size()].cell, ArtSet::New).toImage();
        EXPECT_NE(a.rgba, b.rgba) << "frame " << i + 1;
    }
}
