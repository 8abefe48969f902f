/*
 * Counts eaten things in a list with one item per definition. Eating an entity first samples its
 * look, then goes through the overload that searches the list and either raises a count or appends
 * an item with that look.
 */
#include "gameplay/records/eaten_tally.h"

#include "backend/kptk.h"
#include "framework/gfx/sprite.h"
#include "gameplay/records/record_values.h"
#include "world/entities/entity.h"

#include <algorithm>

namespace {

// The look the victim shows right now: the frame its animation has reached, or the
// kind's picture when it has no look of its own.
EatenPicture currentLook(Entity& victim)
{
    Sprite* sprite = victim.getSprite();
    if (!sprite)
        return pictureOfKind(*victim.getDef());
    EatenPicture picture;
    sprite->getCurrentFrame(picture.imageMap, picture.cell, picture.flipX, picture.flipY);
    return picture;
}

} // namespace

void EatenTally::add(Entity* victim)
{
    if (!victim || !victim->getDef()) {
        KPTK::logText("Eaten tally: something without a kind was eaten; it is not counted");
        return;
    }
    add(victim->getDef(), currentLook(*victim));
}

void EatenTally::add(const EntityDef* def, const EatenPicture& picture)
{
    if (!def)
        return;
    // Matching is by the definition's address, so two definitions with the same name would make
    // two items.
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const EatenTallyItem& item) { return item.def == def; });
    if (found != items_.end()) {
        // The picture passed in is dropped here, as the first one eaten sets the look; the count
        // stops at maxCount.
        found->count = std::min(found->count + 1, records::maxCount);
        return;
    }
    EatenTallyItem item;
    item.def = def;
    item.count = 1;
    item.picture = picture;
    items_.push_back(item);
}

const EatenTallyItem* EatenTally::getItem(int index) const
{
    if (index < 0 || index >= getItemCount())
        return nullptr;
    return &items_[static_cast<std::size_t>(index)];
}
