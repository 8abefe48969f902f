/*
 * Builds picture definitions, as one full-size cell or a grid of square ones, then draws each
 * cell's items onto one shared canvas.
 */
#include "content/tool/picture.h"

#include <algorithm>
#include <cstdio>

namespace art {

PictureDef singleCellPicture(std::string name, int width, int height, std::vector<Item> items)
{
    PictureDef picture{std::move(name), width, height, true, FileKind::Png, {}};
    picture.cells.push_back({0, 0, width, height, "", std::move(items)});
    return picture;
}

PictureDef sheetPicture(std::string name, int cellSize, int columns, std::vector<CellDef> cells)
{
    const int count = static_cast<int>(cells.size());
    // Rounds up so a part-filled last row gets its height: 10 cells in 6 columns give 15 / 6 = 2
    // rows. Zero columns would divide by zero.
    const int rows = (count + columns - 1) / columns;
    PictureDef picture{std::move(name), cellSize * columns, cellSize * rows, true, FileKind::Png, std::move(cells)};
    for (int i = 0; i < count; ++i) {
        CellDef& cell = picture.cells[i];
        cell.x1 = (i % columns) * cellSize;
        cell.y1 = (i / columns) * cellSize;
        cell.x2 = cell.x1 + cellSize;
        cell.y2 = cell.y1 + cellSize;
    }
    return picture;
}

Canvas renderPicture(const PictureDef& picture, ArtSet set)
{
    Canvas canvas(picture.width, picture.height);
    for (const CellDef& cell : picture.cells) {
        const int bleed = std::max(cell.bleed, 0);
        // The bleed widens only the clip; the origin stays at the cell's corner, so items keep
        // their cell-local coordinates.
        const Target target{canvas,          cell.x1 - bleed,
                            cell.y1 - bleed, cell.x2 + bleed,
                            cell.y2 + bleed, {static_cast<float>(cell.x1), static_cast<float>(cell.y1)}};
        drawItems(target, cell.items, set);
        // A Cairo context keeps its first error, so one check after all the items suffices; later
        // cells are still drawn.
        const cairo_status_t status = cairo_status(target.context());
        if (status != CAIRO_STATUS_SUCCESS)
            std::fprintf(stderr, "glom_content: drawing %s cell \"%s\" failed: %s\n", picture.name.c_str(),
                         cell.name.c_str(), cairo_status_to_string(status));
    }
    return canvas;
}

} // namespace art
