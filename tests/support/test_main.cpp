// Test entry: every test runs headless and gets a fresh, private user folder, so no
// test ever reads or writes a real player's files.
#include "tests/support/system_libraries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class FreshUserFolder : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        char pattern[] = "/tmp/glomtest-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            std::abort();
        folder_ = made;
        setenv("HOME", folder_.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

} // namespace

int main(int argc, char** argv)
{
    // Also headless when a test program is started by hand.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    keepSystemLibrariesLoaded();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshUserFolder);
    return RUN_ALL_TESTS();
}
