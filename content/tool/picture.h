// A picture file of the game and the cells cut from it, each cell drawn from its
// own items in cell-local coordinates.
#pragma once

#include "content/tool/canvas.h"
#include "content/tool/style.h"

#include <string>
#include <vector>

namespace art {

// A PNG with alpha, or a JPEG colour picture beside "<name>mask.png" holding the alpha.
enum class FileKind { Png, JpegWithMask };

struct CellDef {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // x2, y2 exclusive
    std::string name;                   // empty: reached only by its index
    std::vector<Item> items;
    // Pixels around the cell that its art also covers. Filtered draws read a little
    // past a cell's edge; a tile that finds its own art carrying on there shows no
    // seam against its neighbours. The margin must stay clear of other cells.
    int bleed = 0;
};

struct PictureDef {
    std::string name; // map name and file name without extension
    int width = 0;
    int height = 0;
    bool alwaysNeeded = false;
    FileKind kind = FileKind::Png;
    std::vector<CellDef> cells;
};

// A picture with one cell covering all of it.
PictureDef singleCellPicture(std::string name, int width, int height, std::vector<Item> items);

// Cells of `size` laid out row by row, in the order given, over a picture `columns` wide.
PictureDef sheetPicture(std::string name, int cellSize, int columns, std::vector<CellDef> cells);

Canvas renderPicture(const PictureDef& picture, ArtSet set);

} // namespace art
