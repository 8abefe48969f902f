/*
 * Applies both halves of a contact once collidesWith confirms it; the branches differ only in who
 * reacts first.
 */
#include "world/entity_list/contact_pair.h"

#include "world/entities/entity.h"

void reactPair(Entity* outer, Entity* found, const Entity* player)
{
    if (outer == found)
        return;
    if (outer == player && found->isGooReactionOnly())
        return;
    if (!outer->collidesWith(found))
        return;
    if (outer == player) {
        outer->react(found);
        found->react(outer);
    } else {
        // When found is the player, this order still lets the player react first.
        found->react(outer);
        outer->react(found);
    }
}

void reactWithPlayer(Entity* gooOnly, Entity* player)
{
    if (!player || player == gooOnly || !gooOnly->collidesWith(player))
        return;
    player->react(gooOnly);
    gooOnly->react(player);
}
