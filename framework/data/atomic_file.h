#pragma once
// Replacing a user file so that a crash, a power cut or a full disk can never leave a
// half-written one: the new text goes to a temporary file in the same folder, is
// flushed to the disk and then renamed over the old file in one step. The version it
// replaces is kept beside it as <path>.bak.
#include <string>

// True when the complete contents are at path. On false (folder missing or read-only,
// disk full, any error) a log line says why, the old file and its backup are
// untouched and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const std::string& contents);

// Where the previous version of path is kept: path + ".bak".
std::string backupPathFor(const std::string& path);

// The temporary file a save of path writes first: hidden, in the same folder, named
// after this process, so it never collides with a data file or another running game.
std::string temporaryPathFor(const std::string& path);
