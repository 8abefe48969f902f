/*
 * Builds one definition from one XML element, attribute by attribute and then child by child. The
 * element's getters return true when they deliver no value, so an early return on true means "not
 * given" and the default set in EntityDef stands. Each helper writes into the definition held by
 * def_, which read creates first and hands to the caller at the end. The name is stored before
 * anything else because the kind, the display text and the log lines depend on it.
 */
#include "world/entities/entity_def_reader.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/data/xml_element.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"
#include "world/host/world_sounds.h"

#include <string>

namespace {

// An aspect ratio or coverage far outside this range makes an entity's width or height
// overflow or vanish; no real thing is that thin.
constexpr double kSmallestRatio = 1.0e-4;
constexpr double kLargestRatio = 1.0e4;

// The unit-size shapes' defaults: a box sits one unit off the centre unless told.
constexpr double kCircleRadius = 0.5;
constexpr double kBoxOffset = 1.0;
constexpr double kBoxHalf = 0.5;
constexpr double kRotRectSide = 1.0;

const char* const kReactCircleName = "circle";
const char* const kReactRectName = "rect";
const char* const kExplosionSound = "explosion";

} // namespace

// Both arguments are kept as references, not copies, so they must outlive the reader; a reader
// used within a single expression meets this.
EntityDefReader::EntityDefReader(const XmlElement& element, const std::string& path) : element_(element), path_(path)
{
}

std::unique_ptr<EntityDef> EntityDefReader::read()
{
    std::string name;
    // Without a name the definition could be neither found nor referred to by reactions, so
    // nothing else is read.
    if (element_.getString("name", name)) {
        KPTK::logText("Entity definitions: an entitydef in %s has no name; it is skipped", path_.c_str());
        return nullptr;
    }
    def_ = std::make_unique<EntityDef>();
    def_->name = name;
    def_->setKindFromName();
    def_->displayName = StringTable::instance()->get(name);
    readLooks();
    readSounds();
    readMotion();
    readSizes();
    readLifeLength();
    readReactShape();
    readColours();
    readFlags();
    // The explosion replaces the eaten sound only once both flags and names are known.
    def_->deathSound =
        def_->normalDeathExplosion ? WorldSounds::current()->findSound(kExplosionSound) : def_->eatenSound;
    // Children come after the attributes and may repeat: each reaction and each shape is appended
    // in file order.
    readChildren();
    // The explicit move is needed because def_ is a member, not a local. It leaves def_ null, so
    // the helpers must not be called after this.
    return std::move(def_);
}

void EntityDefReader::readLooks()
{
    readImageMap();
    def_->animationDef = findAnimation("animationdef");
    def_->moveSlowAnimation = findAnimation("moveslowanimation");
    def_->moveFastAnimation = findAnimation("movefastanimation");
    def_->attackAnimation = findAnimation("attackanimation");
}

void EntityDefReader::readImageMap()
{
    // The cell is read on its own, so it is stored even if the map turns out to be absent or
    // unknown.
    element_.getInt("imagemapcell", def_->imageCell);
    std::string mapName;
    if (element_.getString("imagemap", mapName))
        return;
    def_->imageMap = ImageMaps::findMap(mapName);
    if (!def_->imageMap) {
        KPTK::logText("Entity definitions: \"%s\" names the image map \"%s\", which does not exist; it has no "
                      "still picture",
                      def_->name.c_str(), mapName.c_str());
        return;
    }
    // A missing cell is only logged: the map and the cell number stay in the definition, and
    // preloadGraphics tests the cell width before dividing by it.
    if (!def_->imageMap->getCellRect(def_->imageCell))
        KPTK::logText("Entity definitions: \"%s\" uses cell %d of the image map \"%s\", which has %d cells; it "
                      "shows nothing",
                      def_->name.c_str(), def_->imageCell, mapName.c_str(), def_->imageMap->getCellCount());
}

// Gives null both for an absent attribute and for an unknown name, but logs only the second, since
// leaving an animation out is normal.
AnimationDef* EntityDefReader::findAnimation(const char* attribute) const
{
    std::string name;
    if (element_.getString(attribute, name))
        return nullptr;
    AnimationDef* animation = AnimationDefs::find(name);
    if (!animation)
        KPTK::logText("Entity definitions: \"%s\" names the animation \"%s\" (%s), which does not exist",
                      def_->name.c_str(), name.c_str(), attribute);
    return animation;
}

// A sound the bank lacks is not logged here: the bank reports the names it cannot find.
void EntityDefReader::readSounds()
{
    def_->eatenSound = findSound("eatensound");
    def_->attackSound = findSound("attacksound");
    def_->damageSound = findSound("damagesound");
    def_->loopSound = findLoopSound("loopsound");
    def_->firstLoopSound = findLoopSound("firstloopsound");
}

// The bank is asked only when the attribute is present, so a kind without this sound causes no
// report of a missing name.
WorldSound* EntityDefReader::findSound(const char* attribute) const
{
    std::string name;
    return element_.getString(attribute, name) ? nullptr : WorldSounds::current()->findSound(name);
}

WorldLoopSound* EntityDefReader::findLoopSound(const char* attribute) const
{
    std::string name;
    return element_.getString(attribute, name) ? nullptr : WorldSounds::current()->findLoopSound(name);
}

void EntityDefReader::readMotion()
{
    element_.getBool("directedtravel", def_->directedTravel);
    element_.getBool("newtontravel", def_->newtonTravel);
    element_.getBool("movetoturn", def_->moveToTurn);
    element_.getBool("matchangletovel", def_->matchAngleToVel);
    element_.getBool("smoothturn", def_->smoothTurn);
    readPositive("turnradius", def_->turnRadius);
    element_.getDouble("movetoturnextra", def_->moveToTurnExtra);
    // Read into a local first, so that a refused value never reaches the definition: -90 is logged
    // and 360 stays. Zero is accepted, unlike in readPositive, and gives a kind that does not
    // turn.
    double turning = def_->maxAngularVel;
    if (!element_.getDouble("maxangularvel", turning)) {
        if (turning < 0.0)
            KPTK::logText("Entity definitions: \"%s\" has a negative maxangularvel %g; it turns at %g",
                          def_->name.c_str(), turning, def_->maxAngularVel);
        else
            def_->maxAngularVel = turning;
    }
}

void EntityDefReader::readSizes()
{
    readRatio("aspectratio", def_->aspectRatio);
    readRatio("areacoverage", def_->areaCoverage);
}

// The flag separates "no limit" from "a limit of 0". An absent attribute leaves hasLifeLength
// false, while -5 is logged and stored as a limit of 0 with the flag set, rather than falling back
// to the default of no limit.
void EntityDefReader::readLifeLength()
{
    double life = 0.0;
    if (element_.getDouble("lifelength", life))
        return;
    if (life < 0.0) {
        KPTK::logText("Entity definitions: \"%s\" has a negative lifelength %g; it lives 0 seconds", def_->name.c_str(),
                      life);
        life = 0.0;
    }
    def_->hasLifeLength = true;
    def_->lifeLength = life;
}

// The names are compared exactly, so "Rect" counts as unknown. An unknown name leaves the circle
// set by the definition's default.
void EntityDefReader::readReactShape()
{
    std::string shape;
    if (element_.getString("reactshape", shape))
        return;
    if (shape == kReactCircleName)
        def_->reactShape = EntityDef::kReactCircle;
    else if (shape == kReactRectName)
        def_->reactShape = EntityDef::kReactRect;
    else
        KPTK::logText("Entity definitions: \"%s\" has the unknown reactshape \"%s\"; others push out of it as "
                      "from a circle",
                      def_->name.c_str(), shape.c_str());
}

// The two colours are independent: the empty prefix reads "r", "g", "b" and "a", the other reads
// "effectr" and so on. A kind that gives only the first set keeps white, opaque particles.
void EntityDefReader::readColours()
{
    readColour("", def_->colour);
    readColour("effect", def_->effectColour);
}

// Each channel is optional by itself. With only "r" given as 0.5, the colour becomes 0.5, 1, 1, 1.
void EntityDefReader::readColour(const char* prefix, EntityColour& colour) const
{
    const std::string start = prefix;
    element_.getDouble(start + "r", colour.r);
    element_.getDouble(start + "g", colour.g);
    element_.getDouble(start + "b", colour.b);
    element_.getDouble(start + "a", colour.a);
}

void EntityDefReader::readFlags()
{
    element_.getBool("groweat", def_->growEat);
    element_.getBool("wobble", def_->wobble);
    element_.getBool("drawfloat", def_->drawFloat);
    element_.getBool("normaldeathexplosion", def_->normalDeathExplosion);
    element_.getBool("gooreactiononly", def_->gooReactionOnly);
}

void EntityDefReader::readChildren()
{
    // Iterating moves a position kept in the element, and element_ is const, so a copy is walked.
    // The reset makes the walk start at the first child whatever position the copy had.
    XmlElement walker = element_;
    walker.resetChildIteration();
    for (XmlElement child = walker.nextChild(); child.isValid(); child = walker.nextChild()) {
        const std::string tag = child.getName();
        if (tag == "intersectionshapes")
            readShapes(child);
        else if (tag == "reaction")
            readReaction(child);
        else
            KPTK::logText("Entity definitions: \"%s\" has an unknown element <%s>; it is ignored", def_->name.c_str(),
                          tag.c_str());
    }
}

// Walks a copy for the same reason as readChildren. An unknown tag costs only that shape; those
// before and after it are kept.
void EntityDefReader::readShapes(const XmlElement& shapes)
{
    XmlElement walker = shapes;
    walker.resetChildIteration();
    for (XmlElement child = walker.nextChild(); child.isValid(); child = walker.nextChild()) {
        std::unique_ptr<OGUI::Shape> shape = readShape(child);
        if (shape)
            def_->shapes.push_back(std::move(shape));
        else
            KPTK::logText("Entity definitions: \"%s\" has an intersection shape \"%s\", which is no shape; it is "
                          "skipped",
                          def_->name.c_str(), child.getName().c_str());
    }
}

// The tag selects the class and also the default offset: (1, 1) for "aarect", (0, 0) for the
// others. An "aarect" with no attributes therefore gets offset (1, 1) and corners from -0.5 to
// 0.5. Null means the tag is no known shape, which readShapes logs.
std::unique_ptr<OGUI::Shape> EntityDefReader::readShape(const XmlElement& shape) const
{
    const std::string tag = shape.getName();
    const bool box = tag == "aarect";
    Vector2 offset(box ? kBoxOffset : 0.0, box ? kBoxOffset : 0.0);
    shape.getDouble("posx", offset.x);
    shape.getDouble("posy", offset.y);
    if (tag == "circle") {
        double radius = kCircleRadius;
        shape.getDouble("radius", radius);
        return std::make_unique<OGUI::Circle>(offset, radius);
    }
    if (box) {
        double x1 = -kBoxHalf, y1 = -kBoxHalf, x2 = kBoxHalf, y2 = kBoxHalf;
        shape.getDouble("x1", x1);
        shape.getDouble("y1", y1);
        shape.getDouble("x2", x2);
        shape.getDouble("y2", y2);
        return std::make_unique<OGUI::AARect>(offset, x1, y1, x2, y2);
    }
    if (tag == "rotrect") {
        double width = kRotRectSide, height = kRotRectSide, angle = 0.0;
        shape.getDouble("width", width);
        shape.getDouble("height", height);
        shape.getDouble("angle", angle);
        return std::make_unique<OGUI::RotRect>(offset, width, height, angle);
    }
    return nullptr;
}

// The name is passed along so that the reaction can say whose it is. At this point the kind it
// reacts to may not have been read yet; EntityDefs ties the two together after the whole file is
// in.
void EntityDefReader::readReaction(const XmlElement& element)
{
    Reaction reaction;
    reaction.load(element, def_->name);
    def_->reactions.push_back(reaction);
}

// The bound is strict. A turnradius of 0 is logged and the default of 1 stays, while 0.01 is
// stored.
void EntityDefReader::readPositive(const char* attribute, double& field) const
{
    double value = field;
    if (element_.getDouble(attribute, value))
        return;
    if (value > 0.0) {
        field = value;
        return;
    }
    KPTK::logText("Entity definitions: \"%s\" has %s %g, which must be above 0; %g is used", def_->name.c_str(),
                  attribute, value, field);
}

void EntityDefReader::readRatio(const char* attribute, double& field) const
{
    double value = field;
    if (element_.getDouble(attribute, value))
        return;
    // Both ends are included: 0.0001 is stored, 20000 is logged and the old value kept. Because
    // the test asks for what is acceptable, a NaN fails it too and is refused.
    if (value >= kSmallestRatio && value <= kLargestRatio) {
        field = value;
        return;
    }
    KPTK::logText("Entity definitions: \"%s\" has %s %g, outside %g to %g; %g is used", def_->name.c_str(), attribute,
                  value, kSmallestRatio, kLargestRatio, field);
}
