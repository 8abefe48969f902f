// The picnic's tiles: the gingham cloth, spilt grape juice (a fill and its edges), and
// the plates and bread board laid on the cloth in a level's second layer, each cut into
// tiles named "<prop><column><row>" from its top-left tile, "table_plate11" on.
#pragma once

#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art::picnic {

inline const char* const clothName = "table_cloth";
inline const char* const juiceName = "table_juice";

// The cloth, to lay beneath anything drawn on it.
std::vector<Item> clothItems();

PictureDef clothTile();
PictureDef juiceTile();
PictureDef juiceSheet();

// A prop several tiles across, its tiles' cells in one sheet.
struct Prop {
    const char* name;
    int columns, rows;
};
inline constexpr Prop plate{"table_plate", 2, 2};
inline constexpr Prop board{"table_board", 3, 2};

std::string propCell(const Prop& prop, int column, int row); // both counted from 1
PictureDef propSheet(const Prop& prop);

} // namespace art::picnic
