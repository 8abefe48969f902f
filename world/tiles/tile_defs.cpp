/*
 * Builds the map from tile names to definitions as part of construction. The constructor picks the
 * path, load walks the "tiledef" elements, readDef turns each into a TileDef, and define enters
 * it, the last one under a name winning. A picture or animation name that is not found is logged
 * and leaves a null pointer, so one bad entry does not stop the rest.
 */
#include "world/tiles/tile_defs.h"

#include "backend/kptk.h"
#include "framework/core/misc_helpers.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"

#include <utility>

namespace {

const char* const kFileName = "tiledefs.xml";

// A static inside the function is created at first use, so setSource works even during static
// initialisation.
std::string& configuredSource()
{
    static std::string path;
    return path;
}

} // namespace

void TileDefs::setSource(std::string path)
{
    configuredSource() = std::move(path);
}

TileDefs::TileDefs()
{
    // The path is looked up once per set; a later setSource does not affect sets that already
    // exist.
    const std::string& configured = configuredSource();
    load(configured.empty() ? Paths::instance()->graphicsFolder() + kFileName : configured);
}

TileDef* TileDefs::find(const std::string& name) const
{
    const auto found = defs_.find(name);
    return found == defs_.end() ? nullptr : found->second.get();
}

bool TileDefs::define(std::unique_ptr<TileDef> def)
{
    if (!def)
        return false;
    // Indexing creates a null slot for a new name, so a slot that is not null holds an earlier
    // definition. The assignment below frees that one, and pointers that find gave out for it
    // dangle.
    std::unique_ptr<TileDef>& slot = defs_[def->name];
    const bool replaced = slot != nullptr;
    slot = std::move(def);
    return replaced;
}

// Without definitions the level still plays; its tile layers just show nothing.
void TileDefs::load(const std::string& path)
{
    XmlDocument document(path);
    XmlElement root = document.rootElement();
    if (!document.isLoaded() || !root.isValid()) {
        if (fileExists(path))
            KPTK::logText("Tiles: %s could not be read; no tiles are defined", path.c_str());
        else
            KPTK::logText("Tiles: %s is missing; no tiles are defined", path.c_str());
        return;
    }
    for (XmlElement element = root.nextChild("tiledef"); element.isValid(); element = root.nextChild("tiledef")) {
        std::unique_ptr<TileDef> def = readDef(element, path);
        // The name is copied first because def is null once it has been moved into define.
        const std::string name = def->name;
        if (define(std::move(def)))
            KPTK::logText("Tiles: \"%s\" is defined again in %s; the later definition is used", name.c_str(),
                          path.c_str());
    }
}

std::unique_ptr<TileDef> TileDefs::readDef(const XmlElement& element, const std::string& path) const
{
    auto def = std::make_unique<TileDef>();
    // As the log line shows, getString returns true when the attribute is missing; the negated
    // calls below therefore run their blocks for attributes that are present. Several nameless
    // tiledefs share the empty name, so the last of them stays.
    if (element.getString("name", def->name))
        KPTK::logText("Tiles: a tiledef in %s has no name; it is kept under the empty name", path.c_str());
    std::string mapName;
    if (!element.getString("imagemap", mapName)) {
        def->imageMap = ImageMaps::findMap(mapName);
        if (!def->imageMap)
            KPTK::logText("Tiles: tile \"%s\" names the image map \"%s\", which does not exist", def->name.c_str(),
                          mapName.c_str());
    }
    std::string animationName;
    if (!element.getString("animationdef", animationName)) {
        def->animation = AnimationDefs::find(animationName);
        if (!def->animation)
            KPTK::logText("Tiles: tile \"%s\" names the animation \"%s\", which does not exist", def->name.c_str(),
                          animationName.c_str());
    }
    element.getInt("cell", def->cell);
    return def;
}
