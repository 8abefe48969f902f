/*
 * Opens a user file and turns to its backup when the file is unusable. openUserFile() separates
 * two cases: a missing file leads to the backup only if the rules ask for it, while a damaged one
 * is first renamed and then replaced by the backup for this run. A caller that saves later needs
 * the safeToSave flag from the result; openSettingsFile() passes on only the document.
 */
#include "gameplay/settings/settings_file.h"

#include "backend/kptk.h"
#include "framework/data/atomic_file.h"
#include "framework/data/xml_document.h"

#include <filesystem>
#include <system_error>

namespace {

bool isThere(const std::string& path)
{
    std::error_code error;
    // Looks at a link itself and not at its target, so a link that leads nowhere still counts as a
    // file that is there.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool setAside(const std::string& path, const UserFileRules& rules)
{
    const std::string aside = corruptPathFor(path);
    std::error_code error;
    // Replaces an earlier file of that name, so only the latest damaged copy is kept.
    std::filesystem::rename(path, aside, error);
    if (error) {
        KPTK::logText("%s: %s cannot be read and could not be set aside (%s)", rules.label.c_str(), path.c_str(),
                      error.message().c_str());
        return false;
    }
    KPTK::logText("%s: %s cannot be read; set aside as %s", rules.label.c_str(), path.c_str(), aside.c_str());
    return true;
}

// Loaded, and with the top-level element the rules ask for.
bool isReadable(const XmlDocument& document, const UserFileRules& rules)
{
    return document.isLoaded() && (rules.root.empty() || document.firstChild(rules.root).isValid());
}

std::unique_ptr<XmlDocument> openBackup(const std::string& path, const UserFileRules& rules)
{
    const std::string backup = backupPathFor(path);
    auto document = std::make_unique<XmlDocument>(backup);
    if (isReadable(*document, rules)) {
        KPTK::logText("%s: reading the backup %s instead", rules.label.c_str(), backup.c_str());
        return document;
    }
    KPTK::logText("%s: no readable backup %s; using the defaults", rules.label.c_str(), backup.c_str());
    return nullptr;
}

} // namespace

std::unique_ptr<XmlDocument> openSettingsFile(const std::string& path)
{
    return openUserFile(path, UserFileRules()).document;
}

UserFile openUserFile(const std::string& path, const UserFileRules& rules)
{
    UserFile file;
    if (!isThere(path)) {
        if (rules.backupWhenMissing && isThere(backupPathFor(path))) {
            KPTK::logText("%s: %s is missing", rules.label.c_str(), path.c_str());
            file.document = openBackup(path, rules);
        }
        return file;
    }
    file.document = std::make_unique<XmlDocument>(path);
    if (isReadable(*file.document, rules))
        return file;
    // A document that loaded gets here only because it lacks the required element, which the log
    // line from setAside() would not reveal.
    if (file.document->isLoaded())
        KPTK::logText("%s: %s does not hold <%s>", rules.label.c_str(), path.c_str(), rules.root.c_str());
    // A failed rename does not end the work: the backup is still read for this run, and the flag
    // tells the caller not to save.
    file.safeToSave = setAside(path, rules);
    file.document = openBackup(path, rules);
    return file;
}

std::string corruptPathFor(const std::string& path)
{
    return path + ".corrupt";
}
