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

int asStatistic(records::Total count)
{
    return static_cast<int>(std::min<records::Total>(count, std::numeric_limits<int>::max()));
}

} // namespace

EatenEntities::EatenEntities(const EntityDefs* defs) : defs_(defs), workingCopy_(defs)
{
    load();
}

EatenEntities::~EatenEntities()
{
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

int EatenEntities::indexOf(const std::string& name) const
{
    const auto found = std::find_if(records_.rbegin(), records_.rend(),
                                    [&](const ProfileEaten& record) { return record.name == name; });
    return found == records_.rend() ? -1 : static_cast<int>(records_.rend() - found) - 1;
}

ProfileEaten* EatenEntities::current()
{
    if (current_ < 0 || current_ >= static_cast<int>(records_.size()))
        return nullptr;
    return &records_[static_cast<std::size_t>(current_)];
}

const ProfileEaten* EatenEntities::getCurrent() const
{
    return const_cast<EatenEntities*>(this)->current();
}

void EatenEntities::selectProfile()
{
    const std::string& active = PlayerProfiles::instance()->getActive();
    current_ = indexOf(active);
    if (current_ < 0) {
        ProfileEaten record(defs_);
        record.name = active;
        records_.push_back(std::move(record));
        current_ = static_cast<int>(records_.size()) - 1;
    }
    refreshWorkingCopy();
}

void EatenEntities::refreshWorkingCopy()
{
    const ProfileEaten* record = current();
    workingCopy_.name = record ? record->name : std::string();
    for (auto& [kind, entry] : workingCopy_.entries) {
        const EatenEntry* theirs = record ? record->find(kind) : nullptr;
        entry.count = theirs ? theirs->count : 0;
    }
}

void EatenEntities::addProfile(const std::string& name)
{
    const std::string clean = records::cleanName(name);
    if (clean.empty() || indexOf(clean) >= 0)
        return;
    ProfileEaten record(defs_);
    record.name = clean;
    records_.push_back(std::move(record));
}

void EatenEntities::renameProfile(const std::string& oldName, const std::string& newName)
{
    const std::string from = records::cleanName(oldName);
    const std::string to = records::cleanName(newName);
    const int source = indexOf(from);
    if (to.empty() || from == to || source < 0)
        return;
    const ProfileEaten* selected = current();
    std::string selectedName = selected ? selected->name : std::string();
    if (selected && selectedName == from)
        selectedName = to;

    const int target = indexOf(to);
    if (target < 0) {
        records_[static_cast<std::size_t>(source)].name = to;
    } else {
        KPTK::logText("Records: \"%s\" takes the name \"%s\", which has eaten counts already; they are joined",
                      from.c_str(), to.c_str());
        records_[static_cast<std::size_t>(target)].mergeFrom(records_[static_cast<std::size_t>(source)]);
        records_.erase(records_.begin() + source);
    }
    // The records may have moved: the selection follows its name, not its place.
    current_ = selected ? indexOf(selectedName) : -1;
    if (workingCopy_.name == from)
        workingCopy_.name = to;
}

void EatenEntities::removeProfile(const std::string& name)
{
    const std::string clean = records::cleanName(name);
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const ProfileEaten& record) { return record.name == clean; }),
                   records_.end());
    current_ = -1;
}

void EatenEntities::clearProfiles()
{
    records_.clear();
    current_ = -1;
}

void EatenEntities::addTally(const EatenTally& tally)
{
    ProfileEaten* record = current();
    if (!record)
        KPTK::logText("Records: the things eaten in this level go to no one: no player is selected");
    records::Total total = 0;
    records::Total cats = 0;
    for (const EatenTallyItem& item : tally.getItems()) {
        if (!item.def || item.count <= 0)
            continue;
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
