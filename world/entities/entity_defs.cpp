/*
 * Loads the definitions file into a map owned by name, then links the definitions to each other.
 * Linking waits until every element has been read, because a reaction may name a kind that comes
 * later in the file. The last step works out from the goo's reactions what it cannot eat. The
 * source folder is looked up at each read, so it has to be set before the constructor runs to
 * affect the first file.
 */
#include "world/entities/entity_defs.h"

#include "backend/kptk.h"
#include "framework/core/misc_helpers.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "world/entities/entity_def_reader.h"

#include <utility>

namespace {

const char* const kFileName = "entitydefs.xml";

std::string& configuredFolder()
{
    static std::string folder;
    return folder;
}

std::string sourceFolder()
{
    const std::string& configured = configuredFolder();
    return configured.empty() ? Paths::instance()->graphicsFolder() : configured;
}

// Whether a goo reaction toward another kind means the goo cannot eat that kind: the
// goo meets it while at least as large, and then does something other than eat it.
bool keepsTheGooFromEating(const Reaction& reaction)
{
    const bool gooAtLeastAsLarge = reaction.condition == kConditionAll || reaction.condition == kConditionSmaller ||
                                   reaction.condition == kConditionSmallerEqual;
    // The def test also protects markWhatTheGooCannotEat, which reads the name through that
    // pointer.
    return reaction.def && gooAtLeastAsLarge && reaction.effect != kEffectEat;
}

} // namespace

EntityDefs::EntityDefs()
{
    readEntityDefs(kFileName);
}

// Defined here because the header only forward-declares XmlDocument, which the owned pointer needs
// complete to delete.
EntityDefs::~EntityDefs() = default;

void EntityDefs::setSourceFolder(std::string folder)
{
    configuredFolder() = std::move(folder);
}

void EntityDefs::readEntityDefs(const std::string& fileName)
{
    const std::string path = sourceFolder() + fileName;
    document_ = std::make_unique<XmlDocument>(path);
    XmlElement root = document_->rootElement();
    // On failure the definitions read earlier stay as they are, still linked, so resolve is not
    // needed.
    if (!document_->isLoaded() || !root.isValid()) {
        if (fileExists(path))
            KPTK::logText("Entity definitions: %s could not be read; nothing new is defined", path.c_str());
        else
            KPTK::logText("Entity definitions: %s is missing; nothing new is defined", path.c_str());
        return;
    }
    for (XmlElement element = root.nextChild("entitydef"); element.isValid(); element = root.nextChild("entitydef")) {
        std::unique_ptr<EntityDef> def = EntityDefReader(element, path).read();
        if (def)
            define(std::move(def), path);
    }
    resolve();
}

void EntityDefs::define(std::unique_ptr<EntityDef> def, const std::string& path)
{
    // The lookup creates an empty slot for a new name, so a filled one means a duplicate.
    // Replacing it frees the old definition, and reactions pointing there must be resolved again,
    // which readEntityDefs does after its loop.
    std::unique_ptr<EntityDef>& slot = definitions_[def->name];
    if (slot)
        KPTK::logText("Entity definitions: \"%s\" is defined again in %s; the later definition is used",
                      def->name.c_str(), path.c_str());
    slot = std::move(def);
}

EntityDef* EntityDefs::findDef(const std::string& name) const
{
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nullptr : found->second.get();
}

void EntityDefs::resolve()
{
    const EntityDef* goo = findDef(kGooName);
    if (!goo)
        KPTK::logText("Entity definitions: there is no \"%s\" definition; no level can make the player", kGooName);
    // Cleared for all kinds before any is marked. Done inside the next loop, it would wipe marks
    // on kinds sorted after the goo: "policecar" comes after "greygoo".
    for (auto& named : definitions_)
        named.second->gooEatsIt = true;
    for (auto& named : definitions_) {
        EntityDef& def = *named.second;
        for (Reaction& reaction : def.reactions)
            reaction.resolve(*this, def.name);
        // Must follow the loop above, since marking relies on the goo's reactions having their def
        // set.
        if (&def == goo)
            markWhatTheGooCannotEat(def);
    }
}

void EntityDefs::markWhatTheGooCannotEat(const EntityDef& goo)
{
    for (const Reaction& reaction : goo.reactions) {
        if (keepsTheGooFromEating(reaction))
            findDef(reaction.def->name)->gooEatsIt = false;
    }
}
