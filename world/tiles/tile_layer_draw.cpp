// Drawing a layer through a view: the visible cells one by one, or a uniform layer as
// one repeated picture.
#include "world/tiles/tile_layer.h"

#include "framework/gfx/view_transform.h"
#include "world/tiles/tile.h"
#include "world/tiles/tile_layers.h"
#include "world/tiles/visible_cells.h"

namespace {

// Tile art holds two picture pixels for every world unit, so a cell is drawn at half
// the view's scale.
constexpr double kPicturePixelsPerWorldUnit = 2.0;

} // namespace

void TileLayer::draw(const ViewTransform& view) const
{
    if (size_.tileWidth <= 0 || size_.tileHeight <= 0)
        return;
    const double originX = layers_.getLeft();
    const double originY = layers_.getTop();
    if (uniform_)
        drawUniform(view, originX, originY);
    else
        drawCells(view, originX, originY);
}

// The whole layer in one draw; the parts out of view cost the renderer nothing.
void TileLayer::drawUniform(const ViewTransform& view, double originX, double originY) const
{
    const double right = originX + static_cast<double>(size_.tilesWide) * size_.tileWidth;
    const double bottom = originY + static_cast<double>(size_.tilesHigh) * size_.tileHeight;
    grid_.at(0, 0)->drawTiled(view.worldToScreenX(originX), view.worldToScreenY(originY), view.worldToScreenX(right),
                              view.worldToScreenY(bottom), size_.tilesWide, size_.tilesHigh);
}

void TileLayer::drawCells(const ViewTransform& view, double originX, double originY) const
{
    const CellSpan span = visibleCells(view.getVisibleRect(), originX, originY, size_);
    if (span.empty())
        return;
    const double width = size_.tileWidth;
    const double height = size_.tileHeight;
    const float zoom = static_cast<float>(view.lengthY(height) / height / kPicturePixelsPerWorldUnit);
    const double stepX = view.lengthX(width);
    const double stepY = view.lengthY(height);
    const double firstX = view.worldToScreenX(width * span.firstColumn + width * 0.5 + originX);
    double y = view.worldToScreenY(height * span.firstRow + height * 0.5 + originY);
    for (int row = span.firstRow; row < span.endRow; ++row) {
        double x = firstX;
        for (int column = span.firstColumn; column < span.endColumn; ++column) {
            if (Tile* tile = grid_.at(column, row))
                tile->draw(static_cast<float>(x), static_cast<float>(y), zoom);
            x += stepX;
        }
        y += stepY;
    }
}
