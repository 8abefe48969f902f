// The level select's map: where each of the sixty levels sits, which area of the
// world each belongs to, and the areas' outlines. Every area is the land nearer to
// its own levels and the path between them than to any other area's, so the areas
// follow the path as it winds, and a strip of bare ground runs between neighbours.
#pragma once

#include "content/tool/style.h"

#include <vector>

namespace art::levelmap {

constexpr int mapWidth = 1366;
constexpr int mapHeight = 768;
// The level select lays its 1024 wide map of buttons out centred on the picture.
constexpr float buttonsLeft = 171;

enum class Zone { Lab, Outside, Table, Ocean, Park, City, Sky, Space, End };
constexpr int zoneCount = 9;

struct Spot {
    const char* level; // the level file without ".xml"
    Vec2 at;           // the button's middle in picture pixels
    Zone zone;
};

// The sixty levels in the order they are played.
const std::vector<Spot>& spots();

// How far each point lies from each area, on a grid coarse enough to be quick and
// fine enough for smooth outlines; between grid points the distances are blended.
class ZoneField {
public:
    ZoneField();

    // The area a point belongs to, and how far inside it the point lies: half the
    // difference between its distances to the nearest other area and to its own,
    // 0 on the border.
    struct Place {
        Zone zone = Zone::Lab;
        float depth = 0;
    };
    Place placeOf(Vec2 p) const;

private:
    static constexpr int step = 4;
    int columns_ = 0, rows_ = 0;
    std::vector<float> distances_; // zoneCount to a grid point, row by row

    void distancesAt(Vec2 p, float (&d)[zoneCount]) const;
};

// The path from level to level, smooth through every button's middle, as points close
// enough together to draw as one line.
std::vector<Vec2> trail();

// The bare ground of an area in each set: fading from top to bottom in the new set,
// one colour in the classic one, where the rim outlines it.
struct Ground {
    Rgba top, bottom, rim;
};
Ground groundOf(Zone zone);

// What lies on an area's ground: drawn over the whole picture, and cut to the area
// when it is laid into the map. Detail keeps clear of the buttons and the path.
std::vector<Item> zoneDetail(Zone zone, const ZoneField& field, const std::vector<Vec2>& path);

} // namespace art::levelmap
