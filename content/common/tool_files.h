#pragma once
// What both content tools need when they write the data folder: XML attribute text
// and files that are rewritten only when their bytes change, so a build leaves the
// time stamps of what it did not change alone.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// The text with the characters XML reserves written as entities, for attribute values.
std::string xmlEscaped(const std::string& text);

// True when the file at path holds exactly these bytes.
bool fileHolds(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Writes the whole file; on failure the tool's name, the path and the reason go to
// standard error.
bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, const char* tool);

} // namespace content
