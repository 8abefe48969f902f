#include "world/reactions/entity_filter.h"

#include "backend/kptk.h"
#include "world/entities/entity.h"
#include "world/entities/entity_defs.h"

bool EntityFilter::matches(const Entity* self, const Entity* other) const
{
    if (!all && other->getDef() != def)
        return false;
    return testCondition(condition, self, other);
}

void EntityFilter::setDefinitionByName(const std::string& name, const EntityDefs& defs, const std::string& user)
{
    def = defs.findDef(name);
    if (!def)
        KPTK::logText("Entity filters: a controller of \"%s\" names \"%s\", which is not defined; the filter "
                      "passes nothing unless it takes all definitions",
                      user.c_str(), name.c_str());
}
