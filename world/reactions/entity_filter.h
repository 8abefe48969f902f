#pragma once
// Which entities a controller may target: any definition or one named definition,
// under a size condition. Controllers hold lists of them (affect and don't-affect).
#include "world/reactions/size_condition.h"

#include <string>

class Entity;
class EntityDef;
class EntityDefs;
class XmlElement;

class EntityFilter {
public:
    EntityFilter() = default;
    EntityFilter(const EntityFilter&) = default;
    EntityFilter& operator=(const EntityFilter&) = default;

    // other passes when its definition passes and the condition holds of other
    // against self. Without all and without a definition nothing passes.
    bool matches(const Entity* self, const Entity* other) const;

    // An affect or dontaffect element of a level's controller. entitydef and condition
    // follow the game mode's attribute variants (timed); all is read plainly. What the
    // element leaves out keeps its value; a name no definition has, or a condition that
    // is no keyword, is logged.
    void read(bool timed, const XmlElement& element, const EntityDefs& defs);

    // def becomes the named definition. A name that has none leaves it null, so the
    // filter passes nothing unless all is set; that is logged with the name of user
    // (the definition whose controller reads the filter).
    void setDefinitionByName(const std::string& name, const EntityDefs& defs, const std::string& user);

    // Any definition passes the definition test.
    bool all = false;
    // The one definition that passes when all is false.
    const EntityDef* def = nullptr;
    SizeCondition condition = kConditionAll;
};
