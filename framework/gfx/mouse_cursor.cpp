/*
 * Draws the pointer from one of three image maps, looked up once by the constructor and indexed by
 * kind. A missing map, like a hidden pointer or an unknown kind, makes draw() do nothing.
 */
#include "framework/gfx/mouse_cursor.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"

namespace {

bool customCursorByDefault()
{
    return false;
}

bool (*customCursorChosen)() = &customCursorByDefault;

} // namespace

void MouseCursor::setCustomCursorQuery(bool (*query)())
{
    // Null restores the default, so draw() can call the pointer unchecked.
    customCursorChosen = query ? query : &customCursorByDefault;
}

MouseCursor::MouseCursor()
{
    maps_[Arrow] = ImageMaps::findMap("mousearrow");
    maps_[Hand] = ImageMaps::findMap("mousehand");
    maps_[Caret] = ImageMaps::findMap("mousecarret");
}

void MouseCursor::draw()
{
    if (!visible_ || !customCursorChosen() || kind_ < 0 || kind_ >= kindCount)
        return;
    ImageMap* map = maps_[kind_];
    if (!map || !map->isLoaded())
        return;
    map->setCell(cells_[kind_]);
    // A hand at (100, 50) has its hot spot at (12, 1) and is blitted at (88, 49).
    map->blitCell(x_ - hotSpots_[kind_].x, y_ - hotSpots_[kind_].y, false, false);
}
