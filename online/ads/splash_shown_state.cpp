/*
 * Keeps the showing records in memory and moves them to and from an XML file. Loading and both
 * kinds of update add records through append, which holds the cap, and every count stays between 0
 * and kMaxCount. Lookups go through find, so where names repeat the last record is the one read
 * and changed. Nothing is written until save is called.
 */
#include "online/ads/splash_shown_state.h"

#include "backend/kptk.h"
#include "framework/data/xml_document.h"

#include <algorithm>
#include <set>

namespace {

int clampedCount(int value)
{
    return std::clamp(value, 0, SplashShownState::kMaxCount);
}

// Limiting before adding keeps the sum from overflowing: 1000000000 becomes 999999999 and then
// 1000000000 again.
int oneMore(int value)
{
    return std::min(value, SplashShownState::kMaxCount - 1) + 1;
}

} // namespace

void SplashShownState::load(const std::string& path)
{
    // Cleared first, so a file without a root leaves no records from an earlier load.
    records_.clear();
    XmlDocument document(path);
    XmlElement root = document.rootElement();
    if (!root.isValid())
        return;
    for (XmlElement shown = root.nextChild("splashshown"); shown.isValid(); shown = root.nextChild("splashshown")) {
        SplashShownRecord record;
        shown.getString("name", record.name);
        shown.getInt("timesshown", record.timesshown);
        shown.getInt("runssincelastshown", record.runssincelastshown);
        if (record.name.size() > kMaxNameLength) {
            KPTK::logText("splashads.xml: a record with a name longer than %zu characters is dropped", kMaxNameLength);
            continue;
        }
        // The file may hold any number; a negative count becomes 0.
        record.timesshown = clampedCount(record.timesshown);
        record.runssincelastshown = clampedCount(record.runssincelastshown);
        // Going through append applies the cap to the file too: a 257th record pushes one out.
        append(std::move(record));
    }
}

void SplashShownState::save(const std::string& path) const
{
    XmlDocument document;
    XmlElement root("splashesshown");
    for (const SplashShownRecord& record : records_) {
        XmlElement shown("splashshown");
        shown.setString("name", record.name);
        shown.setInt("timesshown", record.timesshown);
        shown.setInt("runssincelastshown", record.runssincelastshown);
        root.addChild(shown);
    }
    document.setRoot(root);
    document.save(path);
}

const SplashShownRecord* SplashShownState::find(const std::string& name) const
{
    // Searched from the back, because load keeps records that share a name.
    const auto found = std::find_if(records_.rbegin(), records_.rend(),
                                    [&](const SplashShownRecord& record) { return record.name == name; });
    return found == records_.rend() ? nullptr : &*found;
}

SplashShownRecord* SplashShownState::findLast(const std::string& name)
{
    // Casting const away is sound here, since this method is itself called on a non-const object.
    return const_cast<SplashShownRecord*>(static_cast<const SplashShownState*>(this)->find(name));
}

void SplashShownState::passOver(const std::vector<std::string>& names)
{
    std::set<std::string> done;
    for (const std::string& name : names) {
        // A name repeated in the list must age its record by one run, not once per mention.
        if (!done.insert(name).second)
            continue;
        // A new record starts with no showings and 10000 runs, so it is due for any showfrequency
        // up to that, but is also among the first to be dropped.
        if (SplashShownRecord* record = findLast(name))
            record->runssincelastshown = oneMore(record->runssincelastshown);
        else
            append({name, 0, kNeverShownRuns});
    }
}

void SplashShownState::markShown(const std::string& name)
{
    if (SplashShownRecord* record = findLast(name)) {
        record->timesshown = oneMore(record->timesshown);
        // Starts at 1, not 0, because isDue reads the count in the next run before passOver raises
        // it; a showfrequency of 1 thus allows a showing in every run.
        record->runssincelastshown = 1;
    } else {
        append({name, 1, 1});
    }
}

void SplashShownState::append(SplashShownRecord record)
{
    // Added before the cap is checked, so the new record can itself be the one dropped if its run
    // count is the highest.
    records_.push_back(std::move(record));
    if (records_.size() > kMaxRecords)
        dropOldest();
}

// The first of the records shown the most runs ago.
void SplashShownState::dropOldest()
{
    // max_element returns the first of equal counts. The list is never empty here, as append calls
    // this only above kMaxRecords.
    const auto oldest =
        std::max_element(records_.begin(), records_.end(), [](const SplashShownRecord& a, const SplashShownRecord& b) {
            return a.runssincelastshown < b.runssincelastshown;
        });
    records_.erase(oldest);
}
