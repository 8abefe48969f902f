/*
 * Fills a controller recipe from one XML element and reports values it cannot use as written.
 * Reading goes in three steps: the attributes common to all types, the affect and dontaffect
 * children, then what belongs to the one type. The type has to come first because the last step
 * switches on it. The element's getters return true when they fail and leave the target alone, so
 * a missing attribute keeps the recipe's default.
 */
#include "world/controllers/controller_recipe.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"
#include "world/controllers/controller_type_parser.h"
#include "world/controllers/entity_controller.h"
#include "world/paths/curve_path_reader.h"

#include <cmath>
#include <string>

namespace {

const char* const kAffectTag = "affect";
const char* const kDontAffectTag = "dontaffect";

// A band or a speed has no direction; a negative one is taken by its size.
void readSize(const XmlElement& element, const char* name, double& out)
{
    // A failed read ends here with the default in place, so the warning is for values the level
    // really gave.
    if (element.getDouble(name, out) || out >= 0.0)
        return;
    // Logged before the value is overwritten, so the message shows both: -30 as given and 30 as
    // used.
    KPTK::logText("Controllers: %s %g is negative; %g is used", name, out, std::fabs(out));
    out = std::fabs(out);
}

// Negative values stand for the class default; -1 is the usual way to write it.
void readOptional(const XmlElement& element, const char* name, double& out)
{
    // The value is left as read: -1 passes silently, while -2 is logged and stays -2 in the
    // recipe.
    if (element.getDouble(name, out) || out >= 0.0 || out == ControllerSpec::kKeepDefault)
        return;
    KPTK::logText("Controllers: %s %g is negative; the controller's own default is used", name, out);
}

void readType(ControllerSpec& recipe, const XmlElement& element, const ControllerTypeParser& parser)
{
    std::string text;
    if (element.getString("type", text)) {
        KPTK::logText("Controllers: a controller has no type; it never acts");
        // The type stays at its default of -1, which the factory has no class for, and the
        // remaining attributes are still read.
        return;
    }
    recipe.type = parser.parseControllerType(text);
    if (recipe.type == EntityController::kTypeGreyGoo)
        KPTK::logText("Controllers: \"%s\" is the player's own controller and cannot steer an emitted entity; "
                      "that controller never acts",
                      text.c_str());
    else if (recipe.type == EntityController::kNoType)
        KPTK::logText("Controllers: \"%s\" is no controller type; that controller never acts", text.c_str());
}

void readUpdatePeriod(ControllerSpec& recipe, const XmlElement& element)
{
    if (element.getDouble("updateperiod", recipe.updatePeriod) || recipe.updatePeriod >= 0.0)
        return;
    KPTK::logText("Controllers: updateperiod %g is negative; the controller thinks every frame", recipe.updatePeriod);
    // The default period is 0.1, so an element without the attribute does not end up here; one
    // with -2 gets 0.
    recipe.updatePeriod = 0.0;
}

void readCommon(ControllerSpec& recipe, const XmlElement& element, const ControllerTypeParser& parser)
{
    readType(recipe, element, parser);
    readUpdatePeriod(recipe, element);
    element.getDouble("direction", recipe.direction);
    readSize(element, "directionvariance", recipe.directionVariance);
    readSize(element, "directionvaryaccel", recipe.directionVaryAccel);
    readSize(element, "speed", recipe.speed);
    readSize(element, "speedvariance", recipe.speedVariance);
    readSize(element, "speedvaryaccel", recipe.speedVaryAccel);
    readSize(element, "accel", recipe.accel);
    readOptional(element, "priority", recipe.priority);
    readOptional(element, "firstpriority", recipe.firstPriority);
    readOptional(element, "affectdist", recipe.affectDist);
    readOptional(element, "firstaffectdist", recipe.firstAffectDist);
    element.getDouble("initpathpos", recipe.initialPathPosition);
    element.getBool("loop", recipe.loop);
    element.getBool("first", recipe.first);
}

void readFilters(ControllerSpec& recipe, bool timed, const XmlElement& element, const EntityDefs& defs)
{
    // Stepping through children moves a cursor inside the element, so a copy is walked and then
    // reset to begin at the first child.
    XmlElement walker = element;
    walker.resetChildIteration();
    for (XmlElement child = walker.nextChild(); child.isValid(); child = walker.nextChild()) {
        const std::string tag = child.getName();
        // Children with other tags are skipped without a message, as they may belong to another
        // reader.
        if (tag != kAffectTag && tag != kDontAffectTag)
            continue;
        auto filter = std::make_unique<EntityFilter>();
        filter->read(timed, child, defs);
        // Both kinds may be mixed in the element; each list keeps the document order of its own
        // kind.
        auto& list = tag == kAffectTag ? recipe.affectFilters : recipe.dontAffectFilters;
        list.push_back(std::move(filter));
    }
}

void readShots(ControllerSpec& recipe, const XmlElement& element)
{
    element.getInt("shot", recipe.shotNumber);
    element.getDouble("shotx", recipe.shotX);
    element.getDouble("shoty", recipe.shotY);
    // The negative period is kept on purpose of the timer test: the attacker compares its timer
    // with the period, and a timer reset to 0 is already above -1.
    if (!element.getDouble("shotperiod", recipe.shotPeriod) && recipe.shotPeriod < 0.0)
        KPTK::logText("Controllers: shotperiod %g is negative; the attacker fires whenever it faces its target",
                      recipe.shotPeriod);
}

void readLeaving(ControllerSpec& recipe, const XmlElement& element)
{
    // Left negative as well. The leaving controller tests area and age with "greater than", so an
    // area of 0 passes a limit of -1 at its first think.
    if (!element.getDouble("leavesize", recipe.leaveSize) && recipe.leaveSize < 0.0)
        KPTK::logText("Controllers: leavesize %g is negative; the entity leaves the level at once", recipe.leaveSize);
    if (!element.getDouble("leavetime", recipe.leaveTime) && recipe.leaveTime < 0.0)
        KPTK::logText("Controllers: leavetime %g is negative; the entity leaves the level at once", recipe.leaveTime);
}

// Attributes of one type are ignored on another: a shot number on a path follower is not read and
// the recipe keeps -1.
void readTypeSpecific(ControllerSpec& recipe, const XmlElement& element)
{
    switch (recipe.type) {
    case EntityController::kTypePathFollow:
        recipe.path = readCurvePath(element);
        break;
    case EntityController::kTypeAttack:
        readShots(recipe, element);
        break;
    case EntityController::kTypeLeaveLevel:
        readLeaving(recipe, element);
        break;
    default:
        break;
    }
}

} // namespace

// A range test, so it leans on the order of the type constants: the buildable ones lie after
// kTypeGreyGoo and end with kTypeAvoid. A type added beyond that end is refused until the bound
// moves.
bool ControllerSpec::isBuildable() const
{
    return type > EntityController::kTypeGreyGoo && type <= EntityController::kTypeAvoid;
}

void ControllerSpec::read(bool timed, const XmlElement& element, const EntityDefs& defs,
                          const ControllerTypeParser& parser)
{
    readCommon(*this, element, parser);
    readFilters(*this, timed, element, defs);
    readTypeSpecific(*this, element);
}
