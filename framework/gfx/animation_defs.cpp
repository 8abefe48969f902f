/*
 * Fills a registry of animation definitions by name from one XML file, read once in the
 * constructor. A path given to setSource therefore counts only if it is set before the registry is
 * built. The registry owns the definitions, and find hands out plain pointers to them.
 */
#include "framework/gfx/animation_defs.h"

#include "backend/kptk.h"
#include "framework/core/misc_helpers.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "framework/gfx/animation_def_reader.h"

#include <utility>

namespace {

std::string& configuredSource()
{
    // A local static is built on first use, so the path can be set before any registry exists.
    static std::string path;
    return path;
}

} // namespace

void AnimationDefs::setSource(std::string path)
{
    configuredSource() = std::move(path);
}

AnimationDefs::AnimationDefs()
{
    const std::string& configured = configuredSource();
    read(configured.empty() ? Paths::instance()->graphicsFolder() + "animationdefs.xml" : configured);
}

AnimationDefs::~AnimationDefs() = default;

// The game runs without animations: what would play them shows nothing instead.
void AnimationDefs::read(const std::string& path)
{
    XmlDocument document(path);
    XmlElement root = document.rootElement();
    if (!document.isLoaded() || !root.isValid()) {
        // The load has already failed here; the file is looked for only to log the right reason.
        if (fileExists(path))
            KPTK::logText("Animations: %s could not be read; no animations are defined", path.c_str());
        else
            KPTK::logText("Animations: %s is missing; no animations are defined", path.c_str());
        return;
    }
    for (XmlElement element = root.nextChild("animationdef"); element.isValid();
         element = root.nextChild("animationdef")) {
        std::string name;
        if (element.getString("name", name)) {
            KPTK::logText("Animations: an animationdef in %s has no name and is skipped", path.c_str());
            continue;
        }
        // A new name gets an empty slot here, so a filled one means the name came earlier in the
        // file. The assignment below then destroys the earlier definition.
        std::unique_ptr<AnimationDef>& slot = defs_[name];
        if (slot)
            KPTK::logText("Animations: \"%s\" is defined again in %s; the later definition is used", name.c_str(),
                          path.c_str());
        slot = readAnimationDef(element, name);
    }
}

AnimationDef* AnimationDefs::find(const std::string& name)
{
    const auto& defs = instance()->defs_;
    // Looked up with find rather than [], so an unknown name gives null and adds no empty entry.
    const auto found = defs.find(name);
    return found == defs.end() ? nullptr : found->second.get();
}
