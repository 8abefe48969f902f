/*
 * Sorts the tool's arguments in one pass into options and folders, and returns at the first help
 * request or bad option. The folders are counted and checked only after that pass. Nothing here
 * prints or exits: the caller gets an outcome, with the message for the user when it is an error.
 */
#include "content/tool/options.h"

namespace art {

namespace {

bool looksLikeOption(const std::string& arg)
{
    // A lone "-" is too short to count, so it is taken as a folder name; "--" does count.
    return arg.size() > 1 && arg[0] == '-';
}

ParsedCommandLine failure(std::string error)
{
    return {ParseOutcome::Error, {}, std::move(error)};
}

} // namespace

const char* usageText()
{
    return "usage: glom_content <assets-folder> [--preview <folder>]\n"
           "       glom_content --help\n"
           "Draws the game's pictures, \"imagemaps.xml\", \"tiledefs.xml\", \"animationdefs.xml\" and\n"
           "\"entitydefs.xml\" into <assets-folder>/graphics/, rewriting only the files whose\n"
           "contents differ.\n"
           "  --preview <folder>  also write enlarged previews of every picture there, and a\n"
           "                      small level laid out in tiles\n"
           "  -h, --help          show this text\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine parsed{ParseOutcome::Run, {}, {}};
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !looksLikeOption(arg)) {
            folders.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            return {ParseOutcome::Help, {}, {}};
        } else if (arg == "--preview") {
            // A following option is a forgotten folder, not a folder named like an option.
            if (i + 1 == args.size() || looksLikeOption(args[i + 1]) || args[i + 1].empty())
                return failure("--preview needs a folder");
            // An empty previewFolder can stand for "not given yet" because the check above refuses
            // an empty name.
            if (!parsed.options.previewFolder.empty())
                return failure("--preview given twice");
            // Stepping past the folder here keeps the loop from also counting it as an assets
            // folder.
            parsed.options.previewFolder = args[++i];
        } else {
            return failure("unknown option " + arg);
        }
    }
    // Checked after the loop so that a later help request still wins: "a b --help" gives Help, not
    // an error.
    if (folders.empty())
        return failure("no assets folder given");
    if (folders.size() > 1)
        return failure("one assets folder expected, also given " + folders[1]);
    if (folders[0].empty())
        return failure("the assets folder is an empty name");
    parsed.options.assetsFolder = folders[0];
    return parsed;
}

} // namespace art
