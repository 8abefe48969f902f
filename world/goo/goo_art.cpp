/*
 * Passes each name to the registry for its kind and returns the result unchanged, logging a line
 * first when it is null, so callers must be ready for null.
 */
#include "world/goo/goo_art.h"

#include "backend/kptk.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "world/host/world_sounds.h"

namespace GooArt {

namespace {

template <class T> T* reportMissing(T* found, const char* kind, const std::string& name)
{
    if (!found)
        KPTK::logText("Grey goo: there is no %s \"%s\"; the goo goes without it", kind, name.c_str());
    return found;
}

} // namespace

ImageMap* findMap(const std::string& name)
{
    return reportMissing(ImageMaps::findMap(name), "image map", name);
}

ImageCell* findCell(const std::string& name)
{
    return reportMissing(ImageMaps::findCell(name), "image cell", name);
}

AnimationDef* findAnimation(const std::string& name)
{
    return reportMissing(AnimationDefs::find(name), "animation", name);
}

WorldSound* findSound(const std::string& name)
{
    // Asks the current WorldSounds instance, which must exist by then; the other lookups need
    // none.
    return reportMissing(WorldSounds::current()->findSound(name), "sound", name);
}

} // namespace GooArt
