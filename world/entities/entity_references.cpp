/*
 * Keeps two mirrored lists in step: references_ on the holder, with a count per target, and
 * referrers_ on the target, with one entry per holder however high the count. Adding the first
 * hold and removing the last one change both sides together. Leaving the world undoes the links in
 * both directions before the entity is marked dead.
 */
#include "world/entities/entity.h"

#include "world/controllers/entity_controller.h"
#include "world/emitters/entity_emitter.h"

#include <algorithm>

namespace {

void eraseAll(std::vector<Entity*>& list, const Entity* entity)
{
    list.erase(std::remove(list.begin(), list.end(), entity), list.end());
}

} // namespace

int Entity::findReference(const Entity* target) const
{
    for (size_t i = 0; i < references_.size(); ++i) {
        if (references_[i].target == target)
            return static_cast<int>(i);
    }
    return -1;
}

int Entity::getReferenceCount(const Entity* target) const
{
    const int index = findReference(target);
    return index < 0 ? 0 : references_[static_cast<size_t>(index)].count;
}

// An entity on its way out of the world can no longer be held: nobody would be told
// when it goes.
void Entity::addReference(Entity* target)
{
    if (!target || target->dead_ || target->leaving_)
        return;
    const int index = findReference(target);
    if (index >= 0) {
        ++references_[static_cast<size_t>(index)].count;
        return;
    }
    references_.push_back({target, 1});
    target->referrers_.push_back(this);
}

void Entity::removeReference(Entity* target)
{
    const int index = findReference(target);
    if (index < 0)
        return;
    EntityReference& reference = references_[static_cast<size_t>(index)];
    // After two adds the first removal leaves 1 and stops here; the second reaches 0 and unlinks
    // both sides.
    if (--reference.count > 0)
        return;
    references_.erase(references_.begin() + index);
    eraseAll(target->referrers_, this);
}

void Entity::removeFromWorld()
{
    if (dead_ || leaving_)
        return;
    // Set before any callback, so a nested removal returns at once and addReference refuses this
    // entity while its holders are being told.
    leaving_ = true;
    if (eater_)
        eraseAll(eater_->digesting_, this);
    if (emitter_)
        emitter_->onEntityRemoved();
    for (Entity* victim : digesting_)
        victim->eater_ = nullptr;
    dropReferences();
    tellReferrers();
    dead_ = true;
}

void Entity::dropReferences()
{
    for (const EntityReference& reference : references_)
        eraseAll(reference.target->referrers_, this);
    references_.clear();
}

// Each holder forgets this entity before its controllers hear of it, so whatever they
// do about it finds no record left.
void Entity::tellReferrers()
{
    // The list is read afresh each round because a controller's reaction may change it.
    while (!referrers_.empty()) {
        Entity* holder = referrers_.back();
        const int index = holder->findReference(this);
        if (index >= 0)
            holder->references_.erase(holder->references_.begin() + index);
        // Done even when no record was found, so each round shortens the list.
        eraseAll(referrers_, holder);
        for (size_t i = 0; i < holder->controllers_.size(); ++i)
            holder->controllers_[i]->onTargetRemoved(this);
    }
}
