/*
 * Puts a shell script named xdg-open ahead of the system's own on PATH and reads back what it was
 * asked to open. The script appends to a text file from its own process, so the reader polls that
 * file. The destructor restores the saved PATH.
 */
#include "tests/screens/online/fake_opener.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr mode_t kExecutable = 0755;

} // namespace

FakeOpener::FakeOpener(const std::string& folder) : record_(folder + "/opened.txt")
{
    mkdir(folder.c_str(), kExecutable);
    const std::string opener = folder + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s %s\\n' \"$(date +%s.%N)\" \"$1\" >>'" << record_ << "'\n";
    chmod(opener.c_str(), kExecutable);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", (folder + ":" + savedPath_).c_str(), 1);
}

FakeOpener::~FakeOpener()
{
    setenv("PATH", savedPath_.c_str(), 1);
}

std::vector<OpenedLink> FakeOpener::calls(size_t atLeast, double seconds) const
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::vector<OpenedLink> found;
    for (;;) {
        found.clear();
        std::ifstream in(record_);
        OpenedLink link;
        while (in >> link.at >> link.address)
            found.push_back(link);
        // The file is read before the clock is checked, so the default arguments return after one
        // reading, and a timeout returns whatever was found, perhaps nothing.
        if (found.size() >= atLeast || std::chrono::steady_clock::now() > giveUp)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

double wallClockSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
