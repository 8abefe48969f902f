/*
 * Reads a level's controller element into a ControllerSpec, correcting or reporting negative
 * values on the way. Common attributes come first, then the filter children, and last the part
 * chosen by the type just read. Every helper writes straight into the spec, whose member defaults
 * stand wherever the element is silent. That works because the getters signal failure with true
 * and leave their output untouched.
 */
#include "world/controllers/controller_spec.h"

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
    // When the read fails, out still holds the spec's default, and the second test is not reached.
    if (element.getDouble(name, out) || out >= 0.0)
        return;
    KPTK::logText("Controllers: %s %g is negative; %g is used", name, out, std::fabs(out));
    // Sizes are made positive here, so a speed of -50 is stored as 50 and later code sees no sign.
    out = std::fabs(out);
}

// Negative values stand for the class default; -1 is the usual way to write it.
void readOptional(const XmlElement& element, const char* name, double& out)
{
    // The keep-default mark is let through without a message because levels write it deliberately;
    // other negatives are reported but not changed.
    if (element.getDouble(name, out) || out >= 0.0 || out == ControllerSpec::kKeepDefault)
        return;
    KPTK::logText("Controllers: %s %g is negative; the controller's own default is used", name, out);
}

void readType(ControllerSpec& spec, const XmlElement& element, const ControllerTypeParser& parser)
{
    std::string text;
    if (element.getString("type", text)) {
        KPTK::logText("Controllers: a controller has no type; it never acts");
        return;
    }
    spec.type = parser.parseControllerType(text);
    // Both refused kinds keep the parsed type in the spec. They are told apart just for the
    // message, since the player's controller is a real type in the wrong place and the other is no
    // known word.
    if (spec.type == EntityController::kTypeGreyGoo)
        KPTK::logText("Controllers: \"%s\" is the player's own controller and cannot steer an emitted entity; "
                      "that controller never acts",
                      text.c_str());
    else if (spec.type == EntityController::kNoType)
        KPTK::logText("Controllers: \"%s\" is no controller type; that controller never acts", text.c_str());
}

void readUpdatePeriod(ControllerSpec& spec, const XmlElement& element)
{
    // Zero is accepted without a warning, being the value a negative period is turned into.
    if (element.getDouble("updateperiod", spec.updatePeriod) || spec.updatePeriod >= 0.0)
        return;
    KPTK::logText("Controllers: updateperiod %g is negative; the controller thinks every frame", spec.updatePeriod);
    spec.updatePeriod = 0.0;
}

void readCommon(ControllerSpec& spec, const XmlElement& element, const ControllerTypeParser& parser)
{
    // The type is stored before anything else, as the type-specific step later depends on it.
    readType(spec, element, parser);
    readUpdatePeriod(spec, element);
    element.getDouble("direction", spec.direction);
    readSize(element, "directionvariance", spec.directionVariance);
    readSize(element, "directionvaryaccel", spec.directionVaryAccel);
    readSize(element, "speed", spec.speed);
    readSize(element, "speedvariance", spec.speedVariance);
    readSize(element, "speedvaryaccel", spec.speedVaryAccel);
    readSize(element, "accel", spec.accel);
    readOptional(element, "priority", spec.priority);
    readOptional(element, "firstpriority", spec.firstPriority);
    readOptional(element, "affectdist", spec.affectDist);
    readOptional(element, "firstaffectdist", spec.firstAffectDist);
    element.getDouble("initpathpos", spec.initialPathPosition);
    element.getBool("loop", spec.loop);
    element.getBool("first", spec.first);
}

void readFilters(ControllerSpec& spec, bool timed, const XmlElement& element, const EntityDefs& defs)
{
    XmlElement walker = element;
    // The copy may carry over the position of an earlier walk; without the reset, children before
    // that position would be missed.
    walker.resetChildIteration();
    for (XmlElement child = walker.nextChild(); child.isValid(); child = walker.nextChild()) {
        const std::string tag = child.getName();
        // The tag is a std::string, so this compares text and not pointers.
        if (tag != kAffectTag && tag != kDontAffectTag)
            continue;
        auto filter = std::make_unique<EntityFilter>();
        // The timed flag goes to the filters alone; the controller's own attributes are read the
        // same way whether it is set or not.
        filter->read(timed, child, defs);
        auto& list = tag == kAffectTag ? spec.affectFilters : spec.dontAffectFilters;
        // The filter is moved in, so the spec owns it from here; controllers built later get
        // copies.
        list.push_back(std::move(filter));
    }
}

void readShots(ControllerSpec& spec, const XmlElement& element)
{
    element.getInt("shot", spec.shotNumber);
    element.getDouble("shotx", spec.shotX);
    element.getDouble("shoty", spec.shotY);
    // The message needs a successful read and a negative value. The period is stored unchanged, so
    // -1 lets the attacker fire on every act in which it is aligned.
    if (!element.getDouble("shotperiod", spec.shotPeriod) && spec.shotPeriod < 0.0)
        KPTK::logText("Controllers: shotperiod %g is negative; the attacker fires whenever it faces its target",
                      spec.shotPeriod);
}

// Size and time are separate limits and either is enough to leave. An absent one stays at the
// largest double, which in practice switches that test off.
void readLeaving(ControllerSpec& spec, const XmlElement& element)
{
    if (!element.getDouble("leavesize", spec.leaveSize) && spec.leaveSize < 0.0)
        KPTK::logText("Controllers: leavesize %g is negative; the entity leaves the level at once", spec.leaveSize);
    if (!element.getDouble("leavetime", spec.leaveTime) && spec.leaveTime < 0.0)
        KPTK::logText("Controllers: leavetime %g is negative; the entity leaves the level at once", spec.leaveTime);
}

void readTypeSpecific(ControllerSpec& spec, const XmlElement& element)
{
    switch (spec.type) {
    case EntityController::kTypePathFollow:
        // The spec owns the curve, and followers built from it hold a plain pointer to it, so
        // reading the spec again while they live would leave them pointing at a destroyed path.
        spec.path = readCurvePath(element);
        break;
    case EntityController::kTypeAttack:
        readShots(spec, element);
        break;
    case EntityController::kTypeLeaveLevel:
        readLeaving(spec, element);
        break;
    default:
        break;
    }
}

} // namespace

bool ControllerSpec::isBuildable() const
{
    // The lower bound is exclusive, which shuts out the player's controller itself; the upper one
    // is inclusive, so kTypeAvoid still counts.
    return type > EntityController::kTypeGreyGoo && type <= EntityController::kTypeAvoid;
}

// Meant for a fresh spec: filters are appended to the lists, so a second read would add to those
// of the first, and attributes missing the second time would keep their earlier values.
void ControllerSpec::read(bool timed, const XmlElement& element, const EntityDefs& defs,
                          const ControllerTypeParser& parser)
{
    readCommon(*this, element, parser);
    readFilters(*this, timed, element, defs);
    readTypeSpecific(*this, element);
}
