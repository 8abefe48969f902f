#pragma once
// One controller element of a level's emitter, as read: the emitter keeps its recipes
// for the whole level and builds fresh controllers from them for every entity it
// spawns. A recipe owns its filters and its path; the controllers made from it copy the
// filters and share the path.
#include "world/paths/curve_path.h"
#include "world/reactions/entity_filter.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class ControllerTypeParser;
class EntityDefs;
class XmlElement;

struct ControllerSpec {
    // The recipe's "not given" for the priorities and reaches: the class default stays.
    static constexpr double kKeepDefault = -1.0;

    int32_t type = -1;
    double updatePeriod = 0.1;
    double direction = 0.0;
    double directionVariance = 0.0;
    double directionVaryAccel = 0.0;
    double speed = 0.0;
    double speedVariance = 0.0;
    double speedVaryAccel = 0.0;
    double accel = 0.0;
    bool loop = false;
    double priority = kKeepDefault;
    double firstPriority = kKeepDefault;
    double affectDist = kKeepDefault;
    double firstAffectDist = kKeepDefault;
    bool first = false;
    double initialPathPosition = 0.0;
    int32_t shotNumber = -1;
    double shotX = 0.0;
    double shotY = 0.0;
    double shotPeriod = 0.0;
    double leaveSize = std::numeric_limits<double>::max();
    double leaveTime = std::numeric_limits<double>::max();
    // Pathfollow only; null when the element gave no pair.
    std::unique_ptr<CurvePath> path;
    std::vector<std::unique_ptr<EntityFilter>> affectFilters;
    std::vector<std::unique_ptr<EntityFilter>> dontAffectFilters;

    // The attributes are read plainly (the timed variants are for the filters only);
    // what is absent or unreadable keeps its value. The filters follow in document
    // order, then what only the recipe's type uses. Values that cannot work are logged
    // and given a usable value.
    void read(bool timed, const XmlElement& element, const EntityDefs& defs, const ControllerTypeParser& parser);

    // A recipe of any other type has no controller for a spawned entity.
    bool isBuildable() const;
};
