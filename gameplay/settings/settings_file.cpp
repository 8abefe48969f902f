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
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

void setAside(const std::string& path)
{
    const std::string aside = corruptPathFor(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
        KPTK::logText("Settings: %s cannot be read and could not be set aside (%s)", path.c_str(),
                      error.message().c_str());
    else
        KPTK::logText("Settings: %s cannot be read; set aside as %s", path.c_str(), aside.c_str());
}

std::unique_ptr<XmlDocument> openBackup(const std::string& path)
{
    const std::string backup = backupPathFor(path);
    auto document = std::make_unique<XmlDocument>(backup);
    if (document->isLoaded()) {
        KPTK::logText("Settings: reading the backup %s instead", backup.c_str());
        return document;
    }
    KPTK::logText("Settings: no readable backup %s; using the defaults", backup.c_str());
    return nullptr;
}

} // namespace

std::unique_ptr<XmlDocument> openSettingsFile(const std::string& path)
{
    auto document = std::make_unique<XmlDocument>(path);
    if (document->isLoaded())
        return document;
    if (!isThere(path))
        return nullptr;
    setAside(path);
    return openBackup(path);
}

std::string corruptPathFor(const std::string& path)
{
    return path + ".corrupt";
}
