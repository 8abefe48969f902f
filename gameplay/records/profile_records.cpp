/*
 * Holds the parts of ProfileRecords that do not depend on the record type: its log lines, worded
 * through RecordWords, and the last steps of saving. ProfileRecords::save builds the elements
 * under a root and ends in saveDocument. It does not ask maySave itself, so that question belongs
 * before it.
 */
#include "gameplay/records/profile_records.h"

#include "backend/kptk.h"
#include "framework/data/xml_document.h"

namespace records {

const char* const profileTag = "profile";

void logRenameJoins(const RecordWords& words, const std::string& from, const std::string& to)
{
    KPTK::logText("Records: \"%s\" takes the name \"%s\", which has %s already; they are joined", from.c_str(),
                  to.c_str(), words.held);
}

void logTwoRecords(const RecordWords& words, const std::string& name)
{
    KPTK::logText("Records: the profile \"%s\" has two %s; their %s are joined", name.c_str(), words.records,
                  words.kept);
}

void logStrayRecords(const RecordWords& words, const std::string& path)
{
    KPTK::logText("Records: %s holds %s outside any <profile>; they are left out", path.c_str(), words.held);
}

void logNamelessProfile(const std::string& path)
{
    KPTK::logText("Records: %s: a <profile> without a name is left out", path.c_str());
}

// ProfileRecords calls this after the default player's record has been filled and added, so the
// line reports a finished move.
void logMigrated(const RecordWords& words, const std::string& path)
{
    KPTK::logText("Records: %s is in the single-player layout; its %s now belong to \"%s\"", path.c_str(), words.kept,
                  PlayerProfiles::defaultName().c_str());
}

bool maySave(const RecordWords& words, bool safeToSave, const std::string& path)
{
    // The flag comes from the last ProfileRecords::open, and is true when no file was opened.
    if (safeToSave)
        return true;
    KPTK::logText("Records: %s not saved: the damaged file could not be set aside, and saving would make it the "
                  "backup; the %s stay in memory",
                  path.c_str(), words.kept);
    return false;
}

bool saveDocument(const RecordWords& words, XmlElement& root, const std::string& path)
{
    XmlDocument document;
    // The root must be complete by now, since nothing is added to it after this.
    document.setRoot(root);
    if (document.save(path))
        return true;
    KPTK::logText("Records: %s not saved; the %s stay in memory", path.c_str(), words.kept);
    return false;
}

} // namespace records
