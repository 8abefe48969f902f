// glom_sounds <assets-folder> [--stamp <file>]
// Makes the game's sound effects, loops and music into <assets-folder>/sounds/,
// with "soundeffects.xml" listing the effects; only files whose bytes change are
// written. With --stamp, what was written is recorded in <file>, and a later run
// that finds the tool and every file unchanged stops at once.
#include "content/audio/build_stamp.h"
#include "content/audio/sound_files.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

const char* const usage = "usage: glom_sounds <assets-folder> [--stamp <file>]\n"
                          "Makes the game's sounds and music into <assets-folder>/sounds/.\n";

struct Arguments {
    std::string assets;
    std::string stamp; // empty: always make everything
};

bool parse(const std::vector<std::string>& args, Arguments& out)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--stamp" && i + 1 < args.size())
            out.stamp = args[++i];
        else if (out.assets.empty() && !args[i].empty() && args[i][0] != '-')
            out.assets = args[i];
        else
            return false;
    }
    return !out.assets.empty();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    Arguments arguments;
    if (!parse(args, arguments)) {
        std::fputs(usage, stderr);
        return exitUsage;
    }
    const std::string folder = arguments.assets + "/sounds";
    const std::uint64_t tool = sounds::toolFingerprint();
    if (!arguments.stamp.empty() && sounds::stampHolds(arguments.stamp, folder, tool)) {
        std::printf("glom_sounds: %s is up to date\n", folder.c_str());
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    const sounds::SoundReport report = sounds::writeSounds(arguments.assets);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("glom_sounds: %zu files written, %zu already up to date in %s (%.1f s)\n", report.written.size(),
                report.unchanged.size(), folder.c_str(), took.count());
    if (!report.ok)
        return exitFailed;
    if (!arguments.stamp.empty()) {
        std::vector<std::string> names = report.written;
        names.insert(names.end(), report.unchanged.begin(), report.unchanged.end());
        if (!sounds::writeStamp(arguments.stamp, folder, tool, names))
            return exitFailed;
    }
    return 0;
}
