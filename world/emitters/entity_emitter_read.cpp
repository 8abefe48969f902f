// The level file's "emitter" element as every kind of emitter reads it.
#include "framework/data/xml_element.h"
#include "world/controllers/controller_recipe.h"
#include "world/controllers/controller_type_parser.h"
#include "world/emitters/entity_emitter.h"
#include "world/entities/entity_defs.h"
#include "world/level/level_attributes.h"

#include <utility>

// The order matters: the check works on the fields the step before it filled, and the children
// come last, once the definition and spawn parameters are settled. A second call would add to the
// recipes and scheduled emissions of the first, since nothing here clears them.
void EntityEmitter::readEmitterXml(bool timed, const XmlElement& element)
{
    readDefinition(element);
    readSpawnParameters(timed, element);
    checkSpawnParameters();
    readChildren(timed, element);
}

void EntityEmitter::readDefinition(const XmlElement& element)
{
    if (element.getString("entitydef", defName_)) {
        log("the element has no \"entitydef\"; it emits nothing");
        return;
    }
    // A null definition list counts as a failed lookup and leaves def_ null. Reading still goes on
    // to the parameters, emissions and controllers; readController needs defs_, not def_.
    def_ = defs_ ? defs_->findDef(defName_) : nullptr;
    if (!def_)
        log("no entity definition has that name; it emits nothing");
}

void EntityEmitter::readSpawnParameters(bool timed, const XmlElement& element)
{
    using Read = LevelAttributes;
    Read::readDoubleAttribute(timed, element, "minarea", minArea_);
    Read::readDoubleAttribute(timed, element, "maxarea", maxArea_);
    Read::readDoubleAttribute(timed, element, "slowanimspeed", slowAnimSpeed_);
    Read::readDoubleAttribute(timed, element, "fastanimspeed", fastAnimSpeed_);
    Read::readDoubleAttribute(timed, element, "angle", angle_);
    Read::readDoubleAttribute(timed, element, "anglevariance", angleVariance_);
    Read::readBoolAttribute(timed, element, "anglevelposorneg", spinSignRandom_);
    Read::readDoubleAttribute(timed, element, "angularvel", angularVel_);
    Read::readDoubleAttribute(timed, element, "angularvelvariance", angularVelVariance_);
    Read::readIntAttribute(timed, element, "maxlive", maxLive_);
    Read::readDoubleAttribute(timed, element, "minemitperiod", minEmitPeriod_);
    Read::readIntAttribute(timed, element, "shadowx", shadowX_);
    Read::readIntAttribute(timed, element, "shadowy", shadowY_);
    Read::readDoubleAttribute(timed, element, "absdamage", absDamage_);
    Read::readDoubleAttribute(timed, element, "fracdamage", fracDamage_);
    Read::readBoolAttribute(timed, element, "special", special_);
    // Derived once both offsets are read; one non-zero offset of either sign is enough, so shadowx
    // 0 with shadowy -4 gives true.
    hasShadow_ = shadowX_ != 0 || shadowY_ != 0;
}

// A negative size would make an entity with no width; a reversed range is taken as the
// range between the two, with the larger end as the largest spawn the pictures are
// prepared for and the smaller one as the smallest spawn the level counts on.
void EntityEmitter::checkSpawnParameters()
{
    if (minArea_ < 0.0) {
        log("\"minarea\" %g is negative; 0 is used", minArea_);
        minArea_ = 0.0;
    }
    if (maxArea_ < 0.0) {
        log("\"maxarea\" %g is negative; 0 is used", maxArea_);
        maxArea_ = 0.0;
    }
    // This comes after the clamping, which can itself reverse the range: minarea 5 with maxarea -2
    // becomes 5 and 0, then 0 and 5. From here on, 0 <= minArea_ <= maxArea_.
    if (minArea_ > maxArea_) {
        log("\"minarea\" %g is above \"maxarea\" %g; areas are drawn between the two", minArea_, maxArea_);
        std::swap(minArea_, maxArea_);
    }
    if (maxLive_ < 0) {
        log("\"maxlive\" %d is negative; 0 is used, so it never emits at random", maxLive_);
        maxLive_ = 0;
    }
}

void EntityEmitter::readChildren(bool timed, const XmlElement& element)
{
    // The walk advances a copy, since element is const, and the reset makes it start at the first
    // child wherever the copied iteration stood.
    XmlElement walker = element;
    walker.resetChildIteration();
    for (XmlElement child = walker.nextChild(); child.isValid(); child = walker.nextChild()) {
        const std::string tag = child.getName();
        if (tag == "randomemit")
            readRandomEmit(timed, child);
        else if (tag == "scheduledemit")
            readScheduledEmit(timed, child);
        else if (tag == "controller")
            readController(timed, child);
        else if (!isOwnChild(tag))
            log("the unknown element <%s> is ignored", tag.c_str());
    }
}

// The base claims no tag, so readChildren logs whatever it does not handle itself unless a kind
// overrides this.
bool EntityEmitter::isOwnChild(const std::string& tag) const
{
    return false;
}

void EntityEmitter::readRandomEmit(bool timed, const XmlElement& child)
{
    double rate = 0.0;
    LevelAttributes::readDoubleAttribute(timed, child, "rate", rate);
    // The rate goes through the virtual setRandomRate, not straight into rate_, so a kind can
    // replace what happens. Each further randomemit child calls it again.
    setRandomRate(rate);
}

void EntityEmitter::readScheduledEmit(bool timed, const XmlElement& child)
{
    // Set before the entries are looked at, so an element without a single emit entry still marks
    // the emitter as scheduled.
    scheduled_ = true;
    XmlElement walker = child;
    walker.resetChildIteration();
    for (XmlElement entry = walker.nextChild("emit"); entry.isValid(); entry = walker.nextChild("emit")) {
        ScheduledEmit scheduled;
        LevelAttributes::readDoubleAttribute(timed, entry, "time", scheduled.time);
        LevelAttributes::readDoubleAttribute(timed, entry, "pathpos", scheduled.pathPosition);
        // Entries keep their file order and are not sorted by time here; several scheduledemit
        // elements feed the same queue.
        scheduledEmits_.push_back(scheduled);
    }
}

void EntityEmitter::readController(bool timed, const XmlElement& child)
{
    if (!defs_ || !typeParser_) {
        log("a controller cannot be read without the definitions and the type keywords; it is skipped");
        return;
    }
    auto recipe = std::make_unique<ControllerSpec>();
    recipe->read(timed, child, *defs_, *typeParser_);
    // Appended in file order, because a recipe's index in specs_ is what pairs it with the
    // controller of a spawned entity.
    specs_.push_back(std::move(recipe));
}
