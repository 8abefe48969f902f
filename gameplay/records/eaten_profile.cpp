/*
 * Fills a record from the definitions once, at construction; later lookups, sums and merges work
 * on that set of kinds and add no key.
 */
#include "gameplay/records/eaten_profile.h"

#include "world/entities/entity_defs.h"

#include <algorithm>

ProfileEaten::ProfileEaten(const EntityDefs* definitions) : defs(definitions)
{
    if (!defs)
        return;
    for (const auto& [kind, def] : defs->getDefinitions()) {
        if (!def->gooEatsIt)
            continue;
        EatenEntry& entry = entries[kind];
        // A borrowed pointer, so the definitions must outlive the record.
        entry.def = def.get();
        entry.picture = pictureOfKind(*def);
    }
}

EatenEntry* ProfileEaten::find(const std::string& kind)
{
    const auto found = entries.find(kind);
    return found == entries.end() ? nullptr : &found->second;
}

const EatenEntry* ProfileEaten::find(const std::string& kind) const
{
    // The cast works because the other find only looks up and changes nothing.
    return const_cast<ProfileEaten*>(this)->find(kind);
}

records::Total ProfileEaten::total() const
{
    records::Total sum = 0;
    for (const auto& named : entries)
        sum += named.second.count;
    return sum;
}

void ProfileEaten::mergeFrom(const ProfileEaten& other)
{
    // Counts of 4 and 7 merge to 7; a kind found only in other is skipped.
    for (auto& [kind, entry] : entries) {
        if (const EatenEntry* theirs = other.find(kind))
            entry.count = std::max(entry.count, theirs->count);
    }
}
