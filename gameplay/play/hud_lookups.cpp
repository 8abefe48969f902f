#include "gameplay/play/hud_lookups.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_maps.h"

namespace hud {

namespace {

// What the string table gives for a key it does not hold.
const char* const kMissingText = "#####";

} // namespace

const ImageCell* findCell(const std::string& name, const char* user)
{
    const ImageCell* cell = ImageMaps::findCell(name);
    if (cell && cell->getMap())
        return cell;
    KPTK::logText("%s: the art has no image-map cell \"%s\"; that picture is left out", user, name.c_str());
    return nullptr;
}

ImageMap* findMap(const std::string& name, const char* user)
{
    ImageMap* map = ImageMaps::findMap(name);
    if (!map)
        KPTK::logText("%s: the art has no image map \"%s\"; no picture is shown", user, name.c_str());
    return map;
}

std::string text(const std::string& key, const char* user)
{
    std::string found = StringTable::instance()->get(key);
    if (found == kMissingText)
        KPTK::logText("%s: strings.xml has no text \"%s\"; it shows as %s", user, key.c_str(), kMissingText);
    return found;
}

} // namespace hud
