/*
 * Chooses how an entity responds to another from its definition's reactions, and carries that
 * response out.
 */
#include "world/entities/entity.h"

// A reaction naming the other's definition wins at once; without one, the last
// matching reaction for any definition applies.
ReactionEffect Entity::getReactionEffect(const Entity* other) const
{
    if (!def_)
        return kEffectNone;
    ReactionEffect fallback = kEffectNone;
    // With bounce for any, eat for A and slide for any, all conditions holding, A gets eat and
    // everything else gets slide.
    for (const Reaction& reaction : def_->reactions) {
        if (!testCondition(reaction.condition, this, other))
            continue;
        // Without the null test, an other with no definition would match the first reaction for
        // any definition instead of the last.
        if (reaction.def && reaction.def == other->def_)
            return reaction.effect;
        if (!reaction.def)
            fallback = reaction.effect;
    }
    return fallback;
}

void Entity::react(Entity* other)
{
    if (!def_ || beingEaten_ || dead_)
        return;
    switch (getReactionEffect(other)) {
    case kEffectEat:
        eatEntity(other);
        break;
    case kEffectBounce:
        bounce(other);
        break;
    case kEffectSlide:
        slide(other);
        break;
    case kEffectDamage:
        damage(other);
        break;
    case kEffectDestroySelf:
        destroySelf();
        break;
    case kEffectDamageDestroySelf:
        // Damage goes first, while this entity, whose position aims the spray, is still in the
        // world.
        damage(other);
        destroySelf();
        break;
    default:
        break;
    }
}
