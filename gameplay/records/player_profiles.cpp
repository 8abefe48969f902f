/*
 * Keeps the ordered list of player names and the active name, and moves both between memory and
 * disk. Names pass through records::cleanName or records::readName on their way in, so that later
 * comparisons can be plain equality. Changes stay in memory until save is called, and save depends
 * on what load learned about the state of the file.
 */
#include "gameplay/records/player_profiles.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "gameplay/records/record_values.h"
#include "gameplay/settings/settings_file.h"

#include <algorithm>

namespace {

const char* const rootTag = "profiles";
const char* const profileTag = "profile";

UserFileRules profileFileRules()
{
    UserFileRules rules;
    rules.label = "Records";
    rules.root = rootTag;
    rules.backupWhenMissing = true;
    return rules;
}

} // namespace

PlayerProfiles::PlayerProfiles()
{
    load();
}

std::string PlayerProfiles::filePath() const
{
    return Paths::instance()->userFolder() + fileName_;
}

void PlayerProfiles::load()
{
    active_.clear();
    names_.clear();
    const std::string path = filePath();
    const UserFile file = openUserFile(path, profileFileRules());
    // Stored before the early return below, because save must respect it even when no document
    // could be read.
    safeToSave_ = file.safeToSave;
    if (!file.document)
        return;

    // Every child is a profile, whatever its tag.
    XmlElement root = file.document->firstChild(rootTag);
    // Taken as it stands, even if no profile in the list has this name.
    active_ = records::readName(root, "active", path);
    for (XmlElement child = root.nextChild(); child.isValid(); child = root.nextChild()) {
        std::string name = records::readName(child, "name", path);
        if (name.empty())
            KPTK::logText("Records: %s: a <%s> without a name is left out", path.c_str(), child.getName().c_str());
        else
            names_.push_back(std::move(name));
    }
    // Runs after the whole list is read, so the fallback below picks from the final list. The
    // first player becomes active only when the file named none.
    dropDuplicates();
    if (active_.empty() && !names_.empty())
        active_ = names_.front();
}

bool PlayerProfiles::save() const
{
    const std::string path = filePath();
    // Stops before the document is built, so the file on disk is not touched.
    if (!safeToSave_) {
        KPTK::logText("Records: %s not saved: the damaged file could not be set aside, and saving would make it the "
                      "backup; the profiles stay in memory",
                      path.c_str());
        return false;
    }
    XmlElement root(rootTag);
    root.setString("active", active_);
    for (const std::string& name : names_) {
        XmlElement profile(profileTag);
        profile.setString("name", name);
        root.addChild(profile);
    }
    XmlDocument document;
    document.setRoot(root);
    if (document.save(path))
        return true;
    KPTK::logText("Records: %s not saved; the profiles stay in memory", path.c_str());
    return false;
}

void PlayerProfiles::dropDuplicates()
{
    // Rebuilds the list in order and moves a name over only at its first appearance: A, B, A
    // becomes A, B. A repeated name is not moved, so it can still be logged.
    std::vector<std::string> unique;
    for (std::string& name : names_) {
        if (std::find(unique.begin(), unique.end(), name) == unique.end())
            unique.push_back(std::move(name));
        else
            KPTK::logText("Records: the profile \"%s\" is listed twice; it is kept once", name.c_str());
    }
    names_ = std::move(unique);
}

bool PlayerProfiles::add(const std::string& name)
{
    // Tested and stored in the same cleaned form; otherwise two spellings that clean to one name
    // could both be listed.
    const std::string clean = records::cleanName(name);
    if (clean.empty() || exists(clean))
        return false;
    names_.push_back(clean);
    return true;
}

void PlayerProfiles::rename(const std::string& oldName, const std::string& newName)
{
    const std::string from = records::cleanName(oldName);
    const std::string to = records::cleanName(newName);
    // A new name with nothing left after cleaning would put an empty name in the list, so the
    // rename is dropped whole.
    if (to.empty())
        return;
    // Done apart from the list, since the active name need not be in it.
    if (active_ == from)
        active_ = to;
    // Renaming A to C in A, B, C first gives C, B, C; dropping duplicates leaves C, B, so the
    // player moves up to the earlier place.
    std::replace(names_.begin(), names_.end(), from, to);
    dropDuplicates();
}

void PlayerProfiles::remove(const std::string& name)
{
    const std::string clean = records::cleanName(name);
    names_.erase(std::remove(names_.begin(), names_.end(), clean), names_.end());
    // No other player is promoted; the active name stays empty until one is set or loaded.
    if (active_ == clean)
        active_.clear();
}

bool PlayerProfiles::exists(const std::string& name) const
{
    return std::find(names_.begin(), names_.end(), records::cleanName(name)) != names_.end();
}

void PlayerProfiles::setActive(const std::string& name)
{
    // A name that cleans to nothing leaves no one active.
    active_ = records::cleanName(name);
}

void PlayerProfiles::ensureDefault()
{
    if (active_.empty())
        active_ = defaultName();
    // When the name is listed already, add refuses it and the list stays as it is, so repeated
    // calls do no harm.
    add(defaultName());
}
