#pragma once
// What the player's goo has eaten in the level being played: one item per kind, in the
// order the kinds were first eaten, each with its count and the look of the first one
// eaten. The play screen clears it on every level load; when the level ends the
// eaten records add it up and the victory window counts it up.
#include "gameplay/records/eaten_entry.h"

#include <vector>

class Entity;

struct EatenTallyItem {
    // Not owned.
    const EntityDef* def = nullptr;
    int count = 0;
    EatenPicture picture;
};

class EatenTally {
public:
    // One more of the victim's kind; a kind not eaten before in the level takes the
    // victim's current look. A victim without a definition counts as nothing.
    void add(Entity* victim);
    // The same for a kind with the given picture.
    void add(const EntityDef* def, const EatenPicture& picture);
    void clear() { items_.clear(); }

    // Null when index is not that of an item; valid until the next add or clear.
    const EatenTallyItem* getItem(int index) const;
    int getItemCount() const { return static_cast<int>(items_.size()); }
    // In the order first eaten.
    const std::vector<EatenTallyItem>& getItems() const { return items_; }

private:
    std::vector<EatenTallyItem> items_;
};
