#pragma once
// One line of a definition's reaction table: what to do to another entity of a named
// definition (or of any, "default") when a size condition holds.
#include "world/reactions/reaction_effect.h"
#include "world/reactions/size_condition.h"

#include <string>

class EntityDef;
class EntityDefs;
class XmlElement;

class Reaction {
public:
    // The entitydef name that stands for any definition.
    static constexpr const char* kAnyDefinition = "default";

    Reaction() = default;

    // The reaction element's entitydef, condition and effect; owner names the
    // definition whose table it is, for the log lines of unknown keywords.
    void load(const XmlElement& element, const std::string& owner);
    // Finds the named definition; "default", and a name no definition has (logged
    // with both names), match any definition.
    void resolve(const EntityDefs& defs, const std::string& owner);

    std::string entityDefName;
    // Null matches any definition.
    const EntityDef* def = nullptr;
    ReactionEffect effect = kEffectNone;
    SizeCondition condition = kConditionNone;
};
