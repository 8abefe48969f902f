#pragma once
// One player's eaten counts: an entry for every kind the goo can eat, keyed by the
// kind's name in byte order (the order they are written and shown in), and no others,
// so counts of kinds the definitions no longer have, or the goo no longer eats, are
// never kept.
#include "gameplay/records/eaten_entry.h"
#include "gameplay/records/record_values.h"

#include <map>
#include <string>

class EntityDefs;

using EatenEntries = std::map<std::string, EatenEntry>;

struct ProfileEaten {
    // No definitions, no entries.
    ProfileEaten() = default;
    // Every kind of defs that the goo can eat, at 0; defs may be null.
    explicit ProfileEaten(const EntityDefs* defs);

    // Null for a kind without an entry.
    EatenEntry* find(const std::string& kind);
    const EatenEntry* find(const std::string& kind) const;
    records::Total total() const;
    // Each count becomes the larger of the two: two records of one player are most
    // often copies, and a count is never made up.
    void mergeFrom(const ProfileEaten& other);

    std::string name;
    // Not owned.
    const EntityDefs* defs = nullptr;
    EatenEntries entries;
};
