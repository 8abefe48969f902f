/*
 * Searches the filed entities for targets and prey. Each search hands scanNear a box around its
 * centre and a visitor that does the exact distance test, since the box alone admits too much. The
 * visitors always return false, because true would end the scan before every candidate was
 * compared. The single-result searches keep the lowest score so far in captured locals and return
 * null if nothing qualified.
 */
#include "world/entity_list/entity_list.h"

#include "world/controllers/entity_controller.h"
#include "world/entities/entity.h"
#include "world/entity_list/entity_list_scan.h"
#include "world/entity_list/prey_score.h"
#include "world/entity_list/spatial_grid.h"

#include <limits>

namespace {

// Worse than any real score, so the first acceptable candidate replaces it.
constexpr double kNoScore = std::numeric_limits<double>::max();

// Lets the searches treat a null controller and one without an entity alike.
Entity* searcherOf(EntityController* controller)
{
    return controller ? controller->getEntity() : nullptr;
}

// Still in the world and not on its way into some eater.
bool isAround(const Entity* e)
{
    return !e->isBeingEaten() && !e->isDead();
}

// An entity without a definition counts as not edible.
bool isEdible(const Entity* e)
{
    return e->getDef() && e->getDef()->gooEatsIt;
}

double distanceBetween(Vector2 a, Vector2 b)
{
    return (a - b).length();
}

} // namespace

Entity* EntityList::findNearestAffected(EntityController* controller, double range)
{
    Entity* self = searcherOf(controller);
    if (!self)
        return nullptr;
    const Vector2 centre = self->getPosition();
    const double reach = self->getRadius() + range;
    double best = kNoScore;
    Entity* found = nullptr;
    scanNear(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach, [&](Entity* candidate) {
        if (candidate == self || !isAround(candidate))
            return false;
        // Negative when the circles overlap: centres 50 apart with radii 20 and 40 give -10, which
        // beats a gap of 5.
        const double gap =
            distanceBetween(candidate->getPosition(), centre) - (self->getRadius() + candidate->getRadius());
        // The controller is asked last, only about candidates that would replace the best so far.
        if (range > gap && gap < best && controller->affects(candidate)) {
            best = gap;
            found = candidate;
        }
        return false;
    });
    return found;
}

Entity* EntityList::findBestPrey(EntityController* controller, double range, double areaLimit)
{
    Entity* self = searcherOf(controller);
    if (!self)
        return nullptr;
    const Vector2 centre = self->getPosition();
    const double reach = self->getRadius() + range;
    double best = kNoScore;
    Entity* found = nullptr;
    scanNear(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach, [&](Entity* candidate) {
        // Written as a negated less-than, so an area equal to the limit is refused, and so is NaN.
        if (candidate == self || !(candidate->getArea() < areaLimit) || !isEdible(candidate) || !isAround(candidate))
            return false;
        const double gap =
            distanceBetween(candidate->getPosition(), centre) - (candidate->getRadius() + self->getRadius());
        const std::optional<double> score = preyScore(self->getArea(), candidate->getArea(), gap);
        // An empty score rules the candidate out. The outside timer is 0 only if the candidate's
        // last check found it in the level.
        if (range > gap && score && *score < best && controller->affects(candidate) &&
            candidate->getOutsideTime() <= 0.0) {
            best = *score;
            found = candidate;
        }
        return false;
    });
    return found;
}

Entity* EntityList::findPreyNearPoint(EntityController* controller, Vector2 point, double radius)
{
    Entity* self = searcherOf(controller);
    if (!self || levels_.empty())
        return nullptr;
    const double ownArea = self->getArea();
    double best = kNoScore;
    Entity* found = nullptr;
    scanNear(point.x - radius, point.x + radius, point.y - radius, point.y + radius, [&](Entity* candidate) {
        const double area = candidate->getArea();
        // For a hunter of area 1000, prey of 50 gives a ratio of exactly 20 and is refused, while
        // 51 gives about 19.6 and passes. An area of 0 makes the ratio infinite and is refused
        // too.
        if (candidate == self || !(ownArea > area) || !isEdible(candidate) || !isAround(candidate) ||
            !(ownArea / area < kTooSmallRatio))
            return false;
        // Measured from the point rather than from the hunter's edge, so only the candidate's
        // radius is subtracted.
        const double gap = distanceBetween(candidate->getPosition(), point) - candidate->getRadius();
        const std::optional<double> score = preyScore(ownArea, area, gap);
        if (radius > gap && score && *score < best && controller->affects(candidate) &&
            candidate->getOutsideTime() <= 0.0) {
            best = *score;
            found = candidate;
        }
        return false;
    });
    return found;
}

void EntityList::collectEdibleNear(Vector2 point, double radius, double areaLimit, std::vector<Entity*>& out)
{
    scanNear(point.x - radius, point.x + radius, point.y - radius, point.y + radius, [&](Entity* candidate) {
        // No controller takes part, so neither affects nor a test against the searcher applies;
        // area, edibility and distance alone decide.
        if (candidate->getArea() < areaLimit && isEdible(candidate) && isAround(candidate) &&
            distanceBetween(candidate->getPosition(), point) - candidate->getRadius() < radius)
            out.push_back(candidate);
        return false;
    });
}
