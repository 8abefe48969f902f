#pragma once
// The per-player list a records file keeps: at most one record a name, one of them
// current, read from and written to <profile> elements. Record has a `name` and
// mergeFrom(const Record&), which joins two records of one player.
#include "framework/data/xml_element.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/record_values.h"
#include "gameplay/settings/settings_file.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace records {

// How the log lines name what the records hold.
struct RecordWords {
    // What a name already has when another takes it, and what a file holds outside
    // any <profile>: "eaten counts".
    const char* held;
    // What is joined, moved or kept in memory: "counts".
    const char* kept;
    // What a name has two of in a file: "eaten records".
    const char* records;
};

extern const char* const profileTag;

void logRenameJoins(const RecordWords& words, const std::string& from, const std::string& to);
void logTwoRecords(const RecordWords& words, const std::string& name);
void logStrayRecords(const RecordWords& words, const std::string& path);
void logNamelessProfile(const std::string& path);
void logMigrated(const RecordWords& words, const std::string& path);
// False, logged, when the damaged file still sits at the path: a save would keep it
// as the backup in place of the good one.
bool maySave(const RecordWords& words, bool safeToSave, const std::string& path);
// False, logged, when the file was not written.
bool saveDocument(const RecordWords& words, XmlElement& root, const std::string& path);

} // namespace records

template <class Record> class ProfileRecords {
public:
    // make gives an empty record.
    ProfileRecords(records::RecordWords words, std::function<Record()> make) : words_(words), make_(std::move(make)) {}

    const std::vector<Record>& all() const { return records_; }
    // Null when no record is current.
    Record* current()
    {
        if (current_ < 0 || current_ >= static_cast<int>(records_.size()))
            return nullptr;
        return &records_[static_cast<std::size_t>(current_)];
    }
    const Record* current() const { return const_cast<ProfileRecords*>(this)->current(); }

    // The record of the name becomes current; one is made when none has it.
    void select(const std::string& name)
    {
        current_ = indexOf(name);
        if (current_ >= 0)
            return;
        records_.push_back(named(name));
        current_ = static_cast<int>(records_.size()) - 1;
    }

    // A name that has a record already keeps it; no second record is made.
    void add(const std::string& name)
    {
        const std::string clean = records::cleanName(name);
        if (clean.empty() || indexOf(clean) >= 0)
            return;
        records_.push_back(named(clean));
    }

    // Joins the old name's record to the new name's when there is one. False when
    // nothing was renamed.
    bool rename(const std::string& oldName, const std::string& newName)
    {
        const std::string from = records::cleanName(oldName);
        const std::string to = records::cleanName(newName);
        const int source = indexOf(from);
        if (to.empty() || from == to || source < 0)
            return false;
        const Record* selected = current();
        std::string selectedName = selected ? selected->name : std::string();
        if (selected && selectedName == from)
            selectedName = to;

        const int target = indexOf(to);
        if (target < 0) {
            records_[static_cast<std::size_t>(source)].name = to;
        } else {
            records::logRenameJoins(words_, from, to);
            records_[static_cast<std::size_t>(target)].mergeFrom(records_[static_cast<std::size_t>(source)]);
            records_.erase(records_.begin() + source);
        }
        // The records may have moved: the selection follows its name, not its place.
        current_ = selected ? indexOf(selectedName) : -1;
        return true;
    }

    // Every record of the name goes, and none is current.
    void remove(const std::string& name)
    {
        const std::string clean = records::cleanName(name);
        records_.erase(std::remove_if(records_.begin(), records_.end(),
                                      [&](const Record& record) { return record.name == clean; }),
                       records_.end());
        current_ = -1;
    }

    void clear()
    {
        records_.clear();
        current_ = -1;
    }

    // Opens the file, remembering whether it may be saved over.
    UserFile open(const std::string& path, const UserFileRules& rules)
    {
        UserFile file = openUserFile(path, rules);
        safeToSave_ = file.safeToSave;
        return file;
    }

    // Reads every <profile> of root with readBody(element, record, path). A file in the
    // single-player layout (oldLayout, and no <profile>) is read the same way into a
    // record of the default player instead; then true: it wants saving in the new layout.
    template <class ReadBody> bool read(XmlElement& root, const std::string& path, bool oldLayout, ReadBody readBody)
    {
        const bool hasProfiles = root.firstChild(records::profileTag).isValid();
        if (oldLayout) {
            if (!hasProfiles) {
                migrateSinglePlayer(root, path, readBody);
                return true;
            }
            records::logStrayRecords(words_, path);
        }
        for (XmlElement element = root.nextChild(records::profileTag); element.isValid();
             element = root.nextChild(records::profileTag)) {
            Record record = make_();
            record.name = records::readName(element, "name", path);
            if (record.name.empty()) {
                records::logNamelessProfile(path);
                continue;
            }
            readBody(element, record, path);
            addRecord(std::move(record));
        }
        return false;
    }

    bool maySave(const std::string& path) const { return records::maySave(words_, safeToSave_, path); }

    // Adds writeRecord(record) to root for every record with a name, and saves root.
    template <class WriteRecord> bool save(XmlElement& root, const std::string& path, WriteRecord writeRecord) const
    {
        for (const Record& record : records_) {
            if (record.name.empty())
                continue;
            XmlElement profile = writeRecord(record);
            root.addChild(profile);
        }
        return records::saveDocument(words_, root, path);
    }

private:
    int indexOf(const std::string& name) const
    {
        const auto found =
            std::find_if(records_.begin(), records_.end(), [&](const Record& record) { return record.name == name; });
        return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
    }

    Record named(const std::string& name) const
    {
        Record record = make_();
        record.name = name;
        return record;
    }

    template <class ReadBody> void migrateSinglePlayer(XmlElement& root, const std::string& path, ReadBody& readBody)
    {
        Record record = named(PlayerProfiles::defaultName());
        readBody(root, record, path);
        records_.push_back(std::move(record));
        PlayerProfiles::instance()->ensureDefault();
        records::logMigrated(words_, path);
    }

    void addRecord(Record record)
    {
        const int existing = indexOf(record.name);
        if (existing < 0) {
            records_.push_back(std::move(record));
            return;
        }
        records::logTwoRecords(words_, record.name);
        records_[static_cast<std::size_t>(existing)].mergeFrom(record);
    }

    records::RecordWords words_;
    std::function<Record()> make_;
    std::vector<Record> records_;
    int current_ = -1;
    bool safeToSave_ = true;
};
