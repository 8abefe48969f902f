/*
 * Decides whether a controller may target an entity, testing the definition first and the size
 * condition after it. A filter is filled either from a level's element through read or by name
 * through setDefinitionByName. Both keep a bare pointer obtained from EntityDefs, so the
 * definition must outlive the filter and its copies.
 */
#include "world/reactions/entity_filter.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"
#include "world/entities/entity.h"
#include "world/entities/entity_defs.h"
#include "world/level/level_attributes.h"

bool EntityFilter::matches(const Entity* self, const Entity* other) const
{
    // A filter whose definition was never found would otherwise pass every entity
    // that has no definition either.
    if (!all && (!def || other->getDef() != def))
        return false;
    return testCondition(condition, self, other);
}

void EntityFilter::setDefinitionByName(const std::string& name, const EntityDefs& defs, const std::string& user)
{
    // The old definition is overwritten even when the lookup fails, so a bad name cannot leave the
    // previous target in force.
    def = defs.findDef(name);
    if (!def)
        KPTK::logText("Entity filters: a controller of \"%s\" names \"%s\", which is not defined; the filter "
                      "passes nothing unless it takes all definitions",
                      user.c_str(), name.c_str());
}

void EntityFilter::read(bool timed, const XmlElement& element, const EntityDefs& defs)
{
    element.getBool("all", all);
    std::string text;
    if (LevelAttributes::readStringAttribute(timed, element, "entitydef", text) == LevelAttributes::kFound) {
        def = defs.findDef(text);
        if (!def)
            KPTK::logText("Entity filters: a level's controller names the definition \"%s\", which is not defined; "
                          "the filter passes nothing unless it takes all definitions",
                          text.c_str());
    }
    if (LevelAttributes::readStringAttribute(timed, element, "condition", text) == LevelAttributes::kFound) {
        condition = parseCondition(text);
        // The parsed value is already stored by now; this test only decides whether to log.
        if (!isConditionKeyword(text))
            KPTK::logText("Entity filters: a level's controller has the condition \"%s\", which is no size "
                          "condition; the filter passes nothing",
                          text.c_str());
    }
}
