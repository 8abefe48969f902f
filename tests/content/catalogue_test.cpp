// The shipped pictures: their cells, their two looks, and the cursor hot spots.
#include "content/tool/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace art;

namespace {

// Linear search that returns the first picture with exactly this name, or null when there is none.
// The pointer leads into the caller's vector, so the tests keep the catalogue in a local variable
// for as long as they use the result.
const PictureDef* find(const std::vector<PictureDef>& pictures, const std::string& name)
{
    for (const PictureDef& picture : pictures)
        if (picture.name == name)
            return &picture;
    return nullptr;
}

// A cell with the margin its art is also drawn into.
CellDef bled(CellDef c)
{
    // Grows the rectangle by the margin on all four sides: x from 32 to 64 with a bleed of 2
    // becomes 30 to 66. The cell came in by value, so the catalogue's own entry keeps its size.
    c.x1 -= c.bleed;
    c.y1 -= c.bleed;
    c.x2 += c.bleed;
    c.y2 += c.bleed;
    return c;
}

// Far edges are exclusive, so cells that merely share an edge do not overlap: with x ranges 0 to
// 32 and 32 to 64, the test 32 < 32 fails. Both axes must overlap for a clash.
bool overlap(const CellDef& a, const CellDef& b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

} // namespace

// A cell's margin is drawn too, so it must stay inside the picture and off every other
// cell as much as the cell itself.
TEST(Catalogue, CellsLieInsideTheirPicturesWithoutOverlapAndWithUniqueNames)
{
    // Both sets live across the whole catalogue, because a repeated name may turn up in a
    // different picture from the first.
    std::set<std::string> maps, cells;
    for (const PictureDef& picture : pictureCatalogue()) {
        EXPECT_TRUE(maps.insert(picture.name).second) << "map listed twice: " << picture.name;
        ASSERT_FALSE(picture.cells.empty()) << picture.name;
        for (std::size_t i = 0; i < picture.cells.size(); ++i) {
            const CellDef& c = picture.cells[i];
            const CellDef b = bled(c);
            EXPECT_GE(c.bleed, 0) << picture.name << " cell " << i;
            // The outer limits are tested on the widened rectangle but the order of the edges on
            // the bare one. A margin would hide an empty cell: x1 = x2 = 10 with a bleed of 2
            // widens to 8 to 12.
            EXPECT_TRUE(0 <= b.x1 && c.x1 < c.x2 && b.x2 <= picture.width && 0 <= b.y1 && c.y1 < c.y2 &&
                        b.y2 <= picture.height)
                << picture.name << " cell " << i;
            // Cell names share one name space across all maps.
            if (!c.name.empty()) {
                EXPECT_TRUE(cells.insert(c.name).second) << "cell name used twice: " << c.name;
            }
            // Comparing only with earlier cells meets each pair once and never sets a cell against
            // itself.
            for (std::size_t j = 0; j < i; ++j) {
                // Each cell's margin is held against the other's bare rectangle, in both
                // directions, since the two bleeds may differ. Two margins may share pixels: cells
                // at x 0 to 30 and 32 to 62 with a bleed of 2 both spill into 30 to 32, and that
                // passes.
                EXPECT_FALSE(overlap(b, picture.cells[j])) << picture.name << " cells " << j << " and " << i;
                EXPECT_FALSE(overlap(c, bled(picture.cells[j]))) << picture.name << " cells " << j << " and " << i;
            }
        }
    }
}

TEST(Catalogue, HoldsWhatTheGameLooksUp)
{
    const std::vector<PictureDef> pictures = pictureCatalogue();
    for (const char* cursor : {"mousearrow", "mousehand", "mousecarret"}) {
        const PictureDef* map = find(pictures, cursor);
        ASSERT_NE(map, nullptr) << cursor;
        EXPECT_TRUE(map->alwaysNeeded) << cursor;
        // Stops the test unless there is exactly one cell, which the subscript below depends on.
        ASSERT_EQ(map->cells.size(), 1u) << cursor;
        const CellDef& whole = map->cells[0];
        EXPECT_TRUE(whole.x1 == 0 && whole.y1 == 0 && whole.x2 == map->width && whole.y2 == map->height) << cursor;
    }
    const PictureDef* backdrop = find(pictures, "backdrop_lab");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->kind, FileKind::JpegWithMask);
    EXPECT_FALSE(backdrop->alwaysNeeded);
}

// The world asks for particles by their cell's place in the sheet, never by name.
TEST(Catalogue, ParticlesSitAtTheCellsTheWorldDraws)
{
    // The table fixes the order of the sheet's first six cells. The last field only explains a
    // failure and is not compared with anything.
    struct Case {
        int cell;
        const char* name;
        const char* drawnFor;
    };
    const Case cases[] = {
        {0, "particle_sparkle", "energy's sparkles"},
        {1, "particle_fire", "explosions' flames"},
        {2, "particle_burst", "the victory burst"},
        {3, "particle_puff", "smoke, glows, digestion, the goo's burst and the victory tally"},
        {4, "particle_bubble", "nothing yet"},
        {5, "particle_debris", "damage, bursts and soil trails"},
    };
    const std::vector<PictureDef> pictures = pictureCatalogue();
    const PictureDef* particles = find(pictures, "particles");
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->alwaysNeeded);
    for (const CellDef& cell : particles->cells) {
        EXPECT_EQ(cell.x2 - cell.x1, 32) << cell.name;
        EXPECT_EQ(cell.y2 - cell.y1, 32) << cell.name;
    }
    for (const Case& c : cases) {
        // A sheet that is too short ends the test here, before the subscript below could run past
        // its end. Further cells after the listed ones are allowed.
        ASSERT_LT(static_cast<std::size_t>(c.cell), particles->cells.size());
        EXPECT_EQ(particles->cells[c.cell].name, c.name) << "cell " << c.cell << " is drawn for " << c.drawnFor;
    }
}

// Every particle is tinted by whoever emits it (fire red, smoke grey, a creature's own
// colour), which only comes out true on white and greys.
TEST(Catalogue, ParticlesAreColourlessSoTheirTintComesOutTrue)
{
    // Both limits are fractions of a full byte. A channel spread of 25 passes (25 / 255 is 0.098)
    // and one of 26 fails (0.102); pixels with an alpha of 25 or less are skipped, as their colour
    // hardly shows.
    constexpr float mostTint = 0.1f, seen = 0.1f;
    const PictureDef sheet = particleSheet();
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        const Image8 image = renderPicture(sheet, set).toImage();
        for (const CellDef& cell : sheet.cells) {
            float worst = 0;
            for (int y = cell.y1; y < cell.y2; ++y) {
                for (int x = cell.x1; x < cell.x2; ++x) {
                    const std::uint8_t* p = image.pixel(x, y);
                    if (p[3] < seen * 255)
                        continue;
                    // The gap between the strongest and weakest channel is zero for any grey. A
                    // pixel of 200, 190, 180 gives 20 / 255, about 0.078, and passes; 200, 170,
                    // 170 gives about 0.118 and fails its cell.
                    worst = std::max(worst, (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) / 255.0f);
                }
            }
            EXPECT_LE(worst, mostTint) << cell.name << " in " << folderName(set);
        }
    }
}

TEST(Catalogue, CursorHotSpotsSitOnTheDrawnPointer)
{
    struct Case {
        const char* map;
        int x, y;
    };
    // Hot spots are pixel positions within each picture, written out here, so redrawing a pointer
    // in either art set must keep these pixels covered.
    const Case cases[] = {{"mousearrow", 0, 0}, {"mousehand", 12, 1}, {"mousecarret", 7, 6}};
    const std::vector<PictureDef> pictures = pictureCatalogue();
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        for (const Case& c : cases) {
            const Canvas canvas = renderPicture(*find(pictures, c.map), set);
            EXPECT_GT(canvas.at(c.x, c.y).a, 0.75f) << c.map << " in " << folderName(set);
        }
    }
}

// Where the game shows what lies beneath a picture, and where it must not.
TEST(Catalogue, PicturesAreClearAndSolidWhereTheGameNeedsThem)
{
    // Both alpha limits are inclusive, so equal ones demand an exact value: 0 and 0 means fully
    // clear, 1 and 1 fully solid.
    struct Case {
        const char* map;
        int x, y;
        float minAlpha, maxAlpha;
        const char* why;
    };
    const Case cases[] = {
        {"mousearrow", 31, 31, 0, 0, "clear beyond the pointer"},
        {"mousehand", 0, 31, 0, 0, "clear beyond the pointer"},
        {"mousecarret", 15, 15, 0, 0, "clear beyond the pointer"},
        {"particles", 0, 0, 0, 0, "a sprite stays clear of its cell's corners"},
        {"particles", 63, 31, 0, 0, "a sprite stays clear of its cell's corners"},
        {"particles", 16, 16, 0.9f, 1, "the sparkle is solid in its middle"},
        {"backdrop_lab", 16, 16, 1, 1, "a tile is solid"},
        {"backdrop_lab", 0, 16, 0.7f, 0.95f, "the grout lets the level's own colour through"},
    };
    const std::vector<PictureDef> pictures = pictureCatalogue();
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        for (const Case& c : cases) {
            // Canvas alpha is a float from 0 to 1, unlike the bytes of an Image8, so the limits
            // need no scaling. The picture is rendered anew for every case.
            const float alpha = renderPicture(*find(pictures, c.map), set).at(c.x, c.y).a;
            EXPECT_GE(alpha, c.minAlpha) << c.map << " at " << c.x << "," << c.y << " in " << folderName(set) << ": "
                                         << c.why;
            EXPECT_LE(alpha, c.maxAlpha) << c.map << " at " << c.x << "," << c.y << " in " << folderName(set) << ": "
                                         << c.why;
        }
    }
}

TEST(Catalogue, RendersAreRepeatableAndTheTwoSetsDiffer)
{
    for (const PictureDef& picture : pictureCatalogue()) {
        // Two renders in one process expose drawing that depends on state left by an earlier
        // render or on unseeded randomness. No stored picture is compared, so changing the art
        // does not break this check.
        const Image8 newOnce = renderPicture(picture, ArtSet::New).toImage();
        const Image8 newAgain = renderPicture(picture, ArtSet::New).toImage();
        const Image8 old = renderPicture(picture, ArtSet::Old).toImage();
        EXPECT_EQ(newOnce.rgba, newAgain.rgba) << picture.name;
        EXPECT_NE(newOnce.rgba, old.rgba) << picture.name;
        EXPECT_EQ(newOnce.width, picture.width);
        EXPECT_EQ(old.height, picture.height);
    }
}

TEST(Catalogue, EveryCellHasSomethingToShow)
{
    for (const PictureDef& picture : pictureCatalogue()) {
        for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
            const Canvas canvas = renderPicture(picture, set);
            for (const CellDef& cell : picture.cells) {
                // Sums the alpha inside the bare cell, leaving out its margin. Little is enough: a
                // 32 by 32 cell has 1024 pixels, so an average alpha of just 0.01 already passes,
                // while an undrawn cell sums to 0.
                float ink = 0;
                for (int y = cell.y1; y < cell.y2; ++y)
                    for (int x = cell.x1; x < cell.x2; ++x)
                        ink += canvas.at(x, y).a;
                EXPECT_GT(ink, 10.0f) << picture.name << " " << cell.name << " in " << folderName(set);
            }
        }
    }
}
