/*
 * Picks an enabled edge at random, spawns an entity just beyond it and sends it inward. Reading
 * the XML fills one range per edge, and canSpawn blocks emission while none is enabled. The order
 * in emit matters: spawnEntity sets the size and attaches the controllers, placement then reads
 * the radius, and the player check needs the final position.
 */
#include "world/emitters/emitter_side.h"

#include "framework/core/math_helpers.h"
#include "framework/data/xml_element.h"
#include "world/controllers/controller_move_direction.h"
#include "world/entities/entity.h"
#include "world/host/world_host.h"

#include <utility>

namespace {

// Indexed by Edge, as kInwardAngles is, so both tables must keep the enum's order.
const char* const kEdgeNames[EmitterSide::kEdgeCount] = {"left", "right", "top", "bottom"};

// The heading from each edge into the level (y grows downward, 90 points up).
constexpr double kInwardAngles[EmitterSide::kEdgeCount] = {0.0, 180.0, 270.0, 90.0};

} // namespace

EmitterSide::EmitterSide(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser)
    : EntityEmitter(game, list, defs, parser)
{
}

void EmitterSide::readEmitterXml(bool timed, const XmlElement& element)
{
    EntityEmitter::readEmitterXml(timed, element);
    for (int edge = kLeft; edge < kEdgeCount; ++edge)
        readEdge(element, static_cast<Edge>(edge));
    if (enabledEdgeCount() == 0)
        log("a side emitter without \"left\", \"right\", \"top\" or \"bottom\" has no edge; it emits nothing");
}

void EmitterSide::readEdge(const XmlElement& element, Edge edge)
{
    const XmlElement child = element.firstChild(kEdgeNames[edge]);
    if (!child.isValid())
        return;
    EdgeRange& range = edges_[edge];
    range.enabled = true;
    child.getDouble("min", range.min);
    child.getDouble("max", range.max);
    // Swapped so that randomRange gets its bounds in rising order: "min" 400 with "max" 100
    // becomes 100 to 400.
    if (range.min > range.max) {
        log("the <%s> edge has \"min\" %g above \"max\" %g; the two are swapped", kEdgeNames[edge], range.min,
            range.max);
        std::swap(range.min, range.max);
    }
}

bool EmitterSide::isOwnChild(const std::string& tag) const
{
    for (const char* name : kEdgeNames) {
        if (tag == name)
            return true;
    }
    return false;
}

bool EmitterSide::canSpawn() const
{
    return EntityEmitter::canSpawn() && enabledEdgeCount() > 0;
}

int EmitterSide::enabledEdgeCount() const
{
    int count = 0;
    for (const EdgeRange& range : edges_)
        count += range.enabled ? 1 : 0;
    return count;
}

EmitterSide::Edge EmitterSide::enabledEdge(int index) const
{
    for (int edge = kLeft; edge < kEdgeCount; ++edge) {
        // The index counts down only on enabled edges, because && skips the decrement for the
        // others. With right and bottom enabled, index 1 drops to 0 at right, passes top untouched
        // and matches at bottom.
        if (edges_[edge].enabled && index-- == 0)
            return static_cast<Edge>(edge);
    }
    return kLeft;
}

void EmitterSide::emit()
{
    if (!canSpawn())
        return;
    // canSpawn has already made sure that at least one edge is enabled, so there is something to
    // draw from.
    const Edge edge = enabledEdge(randomInt(0, enabledEdgeCount()));
    Entity* entity = spawnEntity();
    if (!entity)
        return;
    const double inward = kInwardAngles[edge];
    const EntityDef* def = entity->getDef();
    // Replaces the random angle from spawnEntity, but only for kinds whose angle goes with their
    // travel; the others keep it.
    if (def && (def->directedTravel || def->matchAngleToVel))
        entity->setAngle(inward);
    placeAtEdge(entity, edge);
    aimControllers(entity, inward);
    removeIfNearPlayer(entity);
}

void EmitterSide::placeAtEdge(Entity* entity, Edge edge) const
{
    WorldHost* world = game();
    const double radius = entity->getRadius();
    const EdgeRange& range = edges_[edge];
    const double along = randomRange(range.min, range.max);
    switch (edge) {
    case kLeft:
        // The centre lies one radius outside: with a left edge at 0 and a radius of 20, x is -20
        // and the entity just touches the level.
        place(entity, {world->getWorldMinX() - radius, along});
        break;
    case kRight:
        place(entity, {world->getWorldMaxX() + radius, along});
        break;
    case kTop:
        place(entity, {along, world->getWorldMinY() - radius});
        break;
    default:
        place(entity, {along, world->getWorldMaxY() + radius});
        break;
    }
}

void EmitterSide::aimControllers(Entity* entity, double inwardAngle) const
{
    // With several movedirection controllers all are aimed, but the last one's speed sets the
    // velocity. With none, the velocity is left alone.
    const ControllerMoveDirection* mover = aimMoveDirections(entity, inwardAngle);
    if (!mover)
        return;
    Vector2 velocity;
    velocity.setPolar(mover->getSpeed(), inwardAngle);
    // Gives the entity its full speed at once, so it does not have to accelerate from where it was
    // placed.
    entity->setVelocity(velocity);
}

void EmitterSide::removeIfNearPlayer(Entity* entity) const
{
    Entity* player = game()->getPlayer();
    if (!player)
        return;
    const double between = (entity->getPosition() - player->getPosition()).length();
    // Measured between the outlines: centres 250 apart with radii 30 and 140 leave 80, below 100,
    // so the spawn goes. It is already in the entity list by now, hence removal from the world.
    if (between - entity->getRadius() - player->getRadius() < kLeastGapToPlayer)
        entity->removeFromWorld();
}
