#pragma once
// Which entities a controller may target: any definition or one named definition,
// under a size condition. Controllers hold lists of them (affect and don't-affect).
#include "world/reactions/size_condition.h"

#include <string>

class Entity;
class EntityDef;
class EntityDefs;

class EntityFilter {
public:
    EntityFilter() = default;
    EntityFilter(const EntityFilter&) = default;
    EntityFilter& operator=(const EntityFilter&) = default;

    // other passes when its definition passes and the condition holds of other
    // against self.
    bool matches(const Entity* self, const Entity* other) const;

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
