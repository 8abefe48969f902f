#pragma once
// Opening a user settings file so that a damaged one never costs the good backup. A
// file that is there but cannot be read is set aside as <path>.corrupt before anything
// saves over it (a save keeps the file it replaces as <path>.bak, and would keep the
// damaged one), and the backup the last save kept is read instead.
#include <memory>
#include <string>

class XmlDocument;

// The loaded document, or null when neither the file nor its backup could be read.
// A missing file means nothing was saved yet: it is not logged, and no backup is
// tried, so a player who deletes the file starts afresh.
std::unique_ptr<XmlDocument> openSettingsFile(const std::string& path);

std::string corruptPathFor(const std::string& path);
