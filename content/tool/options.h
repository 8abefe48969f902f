// The command line of glom_content.
#pragma once

#include <string>
#include <vector>

namespace art {

struct ToolOptions {
    std::string assetsFolder;
    std::string previewFolder; // empty: no previews
};

enum class ParseOutcome { Run, Help, Error };

struct ParsedCommandLine {
    ParseOutcome outcome = ParseOutcome::Error;
    ToolOptions options; // when the outcome is Run
    std::string error;   // when it is Error: what was wrong, for the user
};

// `args` are the arguments after the program's name, read in order: the first help
// request or mistake decides. After "--" every argument is a folder.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// How to call the tool, ending in a newline.
const char* usageText();

} // namespace art
