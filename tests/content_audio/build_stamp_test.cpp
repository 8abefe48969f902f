// The stamp that lets a build with nothing to do skip making the sounds: it must
// only ever say "up to date" when the tool and every file are as it recorded them.
#include "content/audio/build_stamp.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using sounds::stampHolds;
using sounds::writeStamp;

namespace {

constexpr std::uint64_t tool = 0x1234;

// Each test starts with two files on disk and a stamp that matches them; one file name has a space
// in it, which the stamp's list must survive.
class StampTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder);
        put("one.wav", "first sound");
        put("two shots.wav", "second sound");
        // A failed assertion here keeps the test body from running against a stamp that was never
        // written.
        ASSERT_TRUE(writeStamp(stamp, folder, tool, {"one.wav", "two shots.wav"}));
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next check.
    void put(const std::string& name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }

    const std::string folder = testFolder() + "sounds";
    const std::string stamp = testFolder() + "sounds.stamp";
};

} // namespace

TEST_F(StampTest, HoldsWhileNothingChanged)
{
    EXPECT_TRUE(stampHolds(stamp, folder, tool));
}

TEST_F(StampTest, AnyChangeMeansMakingEverythingAgain)
{
    EXPECT_FALSE(stampHolds(stamp, folder, tool + 1)) << "a rebuilt tool";
    EXPECT_FALSE(stampHolds(stamp, folder, 0)) << "a tool that cannot read itself";
    put("two shots.wav", "second sound, damaged");
    EXPECT_FALSE(stampHolds(stamp, folder, tool)) << "a changed file";
    put("two shots.wav", "second sound");
    // Restoring the old text makes the stamp hold again, so the failure that follows can only come
    // from the deleted file.
    ASSERT_TRUE(stampHolds(stamp, folder, tool));
    fs::remove(folder + "/one.wav");
    EXPECT_FALSE(stampHolds(stamp, folder, tool)) << "a deleted file";
}

TEST_F(StampTest, MissingOrGarbledStampNeverHolds)
{
    EXPECT_FALSE(stampHolds(testFolder() + "no such stamp", folder, tool));
    // The first line matches the tool, which leaves the second line as the reason to refuse.
    std::ofstream(stamp, std::ios::trunc) << "tool 0000000000001234\nnonsense";
    EXPECT_FALSE(stampHolds(stamp, folder, tool));
    std::ofstream(stamp, std::ios::trunc) << "tool 0000000000001234\n";
    EXPECT_FALSE(stampHolds(stamp, folder, tool)) << "a stamp that lists no files";
}
