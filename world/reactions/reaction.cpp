/*
 * Sets up one reaction in two steps: load keeps the target definition's name as text, and resolve
 * later turns it into a pointer. resolve must therefore run after load, once the definitions it
 * looks up exist.
 */
#include "world/reactions/reaction.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"
#include "world/entities/entity_defs.h"

void Reaction::load(const XmlElement& element, const std::string& owner)
{
    element.getString("entitydef", entityDefName);
    condition = kConditionAll;
    std::string text;
    if (!element.getString("condition", text)) {
        condition = parseCondition(text);
        if (!isConditionKeyword(text))
            KPTK::logText("Entity definitions: \"%s\" reacts under the unknown condition \"%s\"; that reaction "
                          "never applies",
                          owner.c_str(), text.c_str());
    }
    // Both reads share this string; clearing it keeps the condition's word from passing for an
    // effect.
    text.clear();
    if (!element.getString("effect", text)) {
        effect = parseReactionEffect(text);
        if (!isReactionEffectKeyword(text))
            KPTK::logText("Entity definitions: \"%s\" has the unknown reaction effect \"%s\"; it does nothing",
                          owner.c_str(), text.c_str());
    }
}

void Reaction::resolve(const EntityDefs& defs, const std::string& owner)
{
    if (entityDefName == kAnyDefinition) {
        def = nullptr;
        return;
    }
    // A failed lookup leaves null, the same value as for any definition, so a misspelt name widens
    // the reaction; in an EntityFilter null passes nothing instead.
    def = defs.findDef(entityDefName);
    if (!def)
        KPTK::logText("Entity definitions: \"%s\" reacts to \"%s\", which is not defined; the reaction applies to "
                      "any definition",
                      owner.c_str(), entityDefName.c_str());
}
