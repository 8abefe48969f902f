/*
 * Splits the level map into areas by asking which area's levels lie nearest to a point. The listed
 * spots and the paths between neighbours in the list are turned once, in the constructor, into a
 * coarse grid holding one distance per area at each grid point. Lookups then only blend that grid,
 * so a ZoneField has to be built before anything is asked of it, and it does not follow later
 * changes. The lowest distance wins, and its lead over the runner-up tells how far the border is.
 */
#include "content/tool/level_map.h"

#include <algorithm>
#include <cmath>

namespace art::levelmap {

namespace {

// An area's pull: the end's single level and the three of the sea claim a little
// more land than their few levels alone would.
constexpr float zoneReach[zoneCount] = {0, 0, 0, 12, 0, 0, 0, 0, 26};
// How round the areas' own corners are.
constexpr float smoothing = 40;

// The map of buttons is 1024 wide; the picture is wider by the margins either side.
Spot at(const char* level, float x, float y, Zone zone)
{
    return {level, {x + buttonsLeft, y}, zone};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    // The clamp keeps the nearest point between the ends: from (0, 0) to (10, 0), the point (13,
    // 4) gives t = 1.3, held to 1, and so a distance of 5. Two levels on one spot would divide by
    // zero, hence t = 0 there.
    const Vec2 ab = b - a;
    const float l2 = dot(ab, ab);
    const float t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return length(p - (a + ab * t));
}

// The smaller of two distances, rounded where they are close.
float smoothMin(float a, float b)
{
    // Equal distances of 20 and 20 give 10, 20 and 40 give 17.5, and from a gap of 40 upwards the
    // plain minimum is left.
    const float h = std::max(smoothing - std::fabs(a - b), 0.0f) / smoothing;
    return std::min(a, b) - h * h * smoothing / 4;
}

} // namespace

const std::vector<Spot>& spots()
{
    using Z = Zone;
    // The order matters: neighbours of one area are joined by a path in the constructor, so a
    // level put elsewhere in the list reshapes its area.
    static const std::vector<Spot> all = {
        at("soil", 48, 160, Z::Lab),       at("bacteria", 90, 52, Z::Lab),    at("blood", 216, 32, Z::Lab),
        at("amoeba", 302, 116, Z::Lab),    at("bugs1", 380, 194, Z::Outside), at("bugs2", 378, 94, Z::Outside),
        at("bugs3", 508, 46, Z::Outside),  at("bugs4", 642, 94, Z::Outside),  at("bugs5", 642, 196, Z::Outside),
        at("table1", 718, 188, Z::Table),  at("table2", 730, 104, Z::Table),  at("table3", 746, 26, Z::Table),
        at("table4", 852, 38, Z::Table),   at("table5", 972, 58, Z::Table),   at("table6", 964, 142, Z::Table),
        at("table7", 950, 228, Z::Table),  at("fish1", 794, 252, Z::Ocean),   at("fish2", 860, 342, Z::Ocean),
        at("fish3", 796, 440, Z::Ocean),   at("grass1", 896, 456, Z::Park),   at("grass2", 968, 546, Z::Park),
        at("grass3", 938, 640, Z::Park),   at("grass4", 762, 660, Z::Park),   at("grass5", 718, 600, Z::Park),
        at("grass6", 706, 524, Z::Park),   at("city1", 642, 580, Z::City),    at("city2", 640, 654, Z::City),
        at("city3", 640, 728, Z::City),    at("city4", 548, 740, Z::City),    at("city5", 474, 738, Z::City),
        at("city6", 390, 730, Z::City),    at("city7", 390, 656, Z::City),    at("city8", 390, 580, Z::City),
        at("sky1", 306, 548, Z::Sky),      at("sky2", 300, 634, Z::Sky),      at("sky3", 286, 720, Z::Sky),
        at("sky4", 154, 710, Z::Sky),      at("sky5", 36, 680, Z::Sky),       at("sky6", 50, 596, Z::Sky),
        at("sky7", 66, 518, Z::Sky),       at("space1", 128, 464, Z::Space),  at("space2", 56, 446, Z::Space),
        at("space3", 56, 378, Z::Space),   at("space4", 56, 306, Z::Space),   at("space5", 142, 276, Z::Space),
        at("space6", 214, 276, Z::Space),  at("space7", 306, 306, Z::Space),  at("space8", 304, 378, Z::Space),
        at("space9", 306, 448, Z::Space),  at("space10", 240, 466, Z::Space), at("space11", 412, 498, Z::Space),
        at("space12", 414, 428, Z::Space), at("space13", 414, 356, Z::Space), at("space14", 414, 294, Z::Space),
        at("space15", 476, 256, Z::Space), at("space16", 550, 256, Z::Space), at("space17", 610, 294, Z::Space),
        at("space18", 608, 360, Z::Space), at("space19", 610, 432, Z::Space), at("end", 608, 500, Z::End),
    };
    return all;
}

ZoneField::ZoneField()
{
    // The 2 adds the point at zero and one past the last whole step, so the far edge has grid
    // points on both sides. A width of 100 with a step of 8 would give 14 points, the last at 104.
    columns_ = mapWidth / step + 2;
    rows_ = mapHeight / step + 2;
    distances_.resize(static_cast<std::size_t>(columns_) * rows_ * zoneCount);
    const std::vector<Spot>& all = spots();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Vec2 p{static_cast<float>(column * step), static_cast<float>(row * step)};
            float* d = &distances_[(static_cast<std::size_t>(row) * columns_ + column) * zoneCount];
            // Far enough off that the first smoothMin simply takes the level's own distance, with
            // no rounding.
            std::fill(d, d + zoneCount, 1e9f);
            for (std::size_t i = 0; i < all.size(); ++i) {
                const int z = static_cast<int>(all[i].zone);
                float near = length(p - all[i].at);
                // The path on to the next level of the same area belongs to the area too.
                if (i + 1 < all.size() && all[i + 1].zone == all[i].zone)
                    near = std::min(near, segmentDistance(p, all[i].at, all[i + 1].at));
                d[z] = smoothMin(d[z], near);
            }
            for (int z = 0; z < zoneCount; ++z)
                d[z] -= zoneReach[z];
        }
    }
}

// Blended from the four grid points round p; raw pointers, as this runs for every
// pixel of the map.
void ZoneField::distancesAt(Vec2 p, float (&d)[zoneCount]) const
{
    // Stopping just short of the last point keeps c + 1 and r + 1 inside the grid: with 14 columns
    // gx ends at 12.999, so c is 12 and its neighbour 13.
    const float gx = std::clamp(p.x / step, 0.0f, columns_ - 1.001f);
    const float gy = std::clamp(p.y / step, 0.0f, rows_ - 1.001f);
    const int c = static_cast<int>(gx), r = static_cast<int>(gy);
    const float fx = gx - c, fy = gy - r;
    const float* d00 = &distances_[(static_cast<std::size_t>(r) * columns_ + c) * zoneCount];
    const float* d10 = d00 + zoneCount;
    const float* d01 = d00 + static_cast<std::size_t>(columns_) * zoneCount;
    const float* d11 = d01 + zoneCount;
    for (int z = 0; z < zoneCount; ++z) {
        const float top = d00[z] + (d10[z] - d00[z]) * fx, bottom = d01[z] + (d11[z] - d01[z]) * fx;
        d[z] = top + (bottom - top) * fy;
    }
}

ZoneField::Place ZoneField::placeOf(Vec2 p) const
{
    float d[zoneCount];
    distancesAt(p, d);
    int best = 0;
    float second = 1e9f;
    for (int z = 1; z < zoneCount; ++z) {
        // On a tie the lower-numbered area stays. A beaten best becomes the runner-up, so 50, 30,
        // 40 ends with 30 against 40.
        if (d[z] < d[best]) {
            second = d[best];
            best = z;
        } else if (d[z] < second) {
            second = d[z];
        }
    }
    // Crossing straight towards the other area, one distance falls as the other grows, so half the
    // gap is roughly the way to the border: 30 against 40 gives 5.
    return {static_cast<Zone>(best), (second - d[best]) / 2};
}

} // namespace art::levelmap
