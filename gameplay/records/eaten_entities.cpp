/*
 * Keeps one count record per player and a separate working copy of the current one. Selecting a
 * profile picks the record, then refreshWorkingCopy mirrors it; addTally changes the record alone,
 * so the copy shows new counts only after another refresh. Adding, renaming and removing are
 * passed on to the record container, and one pointer shared by the whole program leads to the
 * installed set.
 */
#include "gameplay/records/eaten_entities.h"

#include "backend/kptk.h"
#include "gameplay/records/eaten_tally.h"
#include "gameplay/records/player_profiles.h"
#include "world/entities/entity_def.h"

#include <algorithm>
#include <limits>

namespace {

EatenEntities* installedRecords = nullptr;

const char* const catKind = "cat";

const records::RecordWords eatenWords = {"eaten counts", "counts", "eaten records"};

// Clamps a total that is larger than an int can hold.
int asStatistic(records::Total count)
{
    return static_cast<int>(std::min<records::Total>(count, std::numeric_limits<int>::max()));
}

} // namespace

EatenEntities::EatenEntities(const EntityDefs* defs)
    : defs_(defs), records_(eatenWords, [defs] { return ProfileEaten(defs); }), workingCopy_(defs)
{
    load();
}

EatenEntities::~EatenEntities()
{
    // Another set may have been installed since, and its pointer must stay.
    if (installedRecords == this)
        installedRecords = nullptr;
}

void EatenEntities::install(EatenEntities* records)
{
    installedRecords = records;
}

EatenEntities* EatenEntities::installed()
{
    return installedRecords;
}

const ProfileEaten* EatenEntities::getCurrent() const
{
    return records_.current();
}

void EatenEntities::selectProfile()
{
    records_.select(PlayerProfiles::instance()->getActive());
    refreshWorkingCopy();
}

void EatenEntities::refreshWorkingCopy()
{
    const ProfileEaten* record = records_.current();
    workingCopy_.name = record ? record->name : std::string();
    // Entries are overwritten in place and never erased, so pointers to them stay valid; kinds the
    // record lacks fall to 0.
    for (auto& [kind, entry] : workingCopy_.entries) {
        const EatenEntry* theirs = record ? record->find(kind) : nullptr;
        entry.count = theirs ? theirs->count : 0;
    }
}

void EatenEntities::addProfile(const std::string& name)
{
    records_.add(name);
}

void EatenEntities::renameProfile(const std::string& oldName, const std::string& newName)
{
    // The copy's name follows only a rename that succeeded, and is compared in cleaned form.
    if (records_.rename(oldName, newName) && workingCopy_.name == records::cleanName(oldName))
        workingCopy_.name = records::cleanName(newName);
}

void EatenEntities::removeProfile(const std::string& name)
{
    records_.remove(name);
}

void EatenEntities::clearProfiles()
{
    records_.clear();
}

void EatenEntities::addTally(const EatenTally& tally)
{
    ProfileEaten* record = records_.current();
    if (!record)
        KPTK::logText("Records: the things eaten in this level go to no one: no player is selected");
    records::Total total = 0;
    records::Total cats = 0;
    // Runs without a current record too, because eatenCounter_ still gets the totals.
    for (const EatenTallyItem& item : tally.getItems()) {
        if (!item.def || item.count <= 0)
            continue;
        // The sum is made as records::Total and capped at maxCount before it is narrowed back to
        // int.
        if (EatenEntry* entry = record ? record->find(item.def->name) : nullptr)
            entry->count = static_cast<int>(
                std::min<records::Total>(records::Total(entry->count) + item.count, records::maxCount));
        total += item.count;
        if (item.def->name == catKind)
            cats += item.count;
    }
    if (eatenCounter_)
        eatenCounter_(asStatistic(total), asStatistic(cats));
}

records::Total EatenEntities::getTotalEaten() const
{
    const ProfileEaten* record = getCurrent();
    return record ? record->total() : 0;
}
