// The tool's command line: options are options, never folder names, and a mistake
// is reported instead of drawing somewhere unexpected.
#include "content/tool/options.h"

#include <gtest/gtest.h>

using namespace art;

// Each argument list goes through parseCommandLine on its own, without a program name in front.
// The expected folders count only for a Run outcome; the other rows leave them empty as filler.
TEST(Options, CommandLinesAreReadAsTheUserMeantThem)
{
    struct Case {
        std::vector<std::string> args;
        ParseOutcome outcome;
        const char* assets;
        const char* preview;
    };
    // A bare "--" ends the options, so "-odd" after it is a folder. "--help" wins even after a
    // folder, but directly after "--preview" it is neither help nor a folder name, and the line is
    // an error.
    const Case cases[] = {
        {{"out"}, ParseOutcome::Run, "out", ""},
        {{"out", "--preview", "look"}, ParseOutcome::Run, "out", "look"},
        {{"--preview", "look", "out"}, ParseOutcome::Run, "out", "look"},
        {{"--", "-odd"}, ParseOutcome::Run, "-odd", ""},
        {{"--help"}, ParseOutcome::Help, "", ""},
        {{"-h"}, ParseOutcome::Help, "", ""},
        {{"out", "--help"}, ParseOutcome::Help, "", ""},
        {{}, ParseOutcome::Error, "", ""},
        {{""}, ParseOutcome::Error, "", ""},
        {{"out", "other"}, ParseOutcome::Error, "", ""},
        {{"out", "--bogus"}, ParseOutcome::Error, "", ""},
        {{"-x", "out"}, ParseOutcome::Error, "", ""},
        {{"out", "--preview"}, ParseOutcome::Error, "", ""},
        {{"out", "--preview", "--help"}, ParseOutcome::Error, "", ""},
        {{"out", "--preview", "a", "--preview", "b"}, ParseOutcome::Error, "", ""},
        {{"--preview", "look"}, ParseOutcome::Error, "", ""},
    };
    for (const Case& c : cases) {
        std::string line;
        // The brackets keep an empty argument visible in a failure message: {""} prints as " []",
        // while an empty list prints nothing.
        for (const std::string& arg : c.args)
            line += " [" + arg + "]";
        const ParsedCommandLine parsed = parseCommandLine(c.args);
        EXPECT_EQ(parsed.outcome, c.outcome) << line;
        // The folders are compared only when the tool would go on to draw.
        if (c.outcome == ParseOutcome::Run) {
            EXPECT_EQ(parsed.options.assetsFolder, c.assets) << line;
            EXPECT_EQ(parsed.options.previewFolder, c.preview) << line;
        }
        // Every mistake is explained to the user.
        EXPECT_EQ(parsed.error.empty(), c.outcome != ParseOutcome::Error) << line;
    }
}
