/*
 * Checks the file test against a real file, a missing one, a folder and an empty path, and checks
 * that a vector of owned pointers is fully released.
 */
#include "framework/core/misc_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

TEST(MiscHelpers, FileExistsOnlyForReadableFiles)
{
    const std::string home = std::getenv("HOME");
    const std::string file = home + "/present.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // looked for.
    std::ofstream(file) << "x";
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(home + "/absent.txt"));
    EXPECT_FALSE(fileExists(home)) << "a folder is not a file";
    EXPECT_FALSE(fileExists(""));
}

namespace {

// Counts living instances, so a missed or repeated delete shows.
struct Counted {
    static int alive;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

} // namespace

TEST(MiscHelpers, DeletePointerVectorFreesEveryElementAndTheStorage)
{
    std::vector<Counted*> list{new Counted, nullptr, new Counted};
    ASSERT_EQ(Counted::alive, 2);
    deletePointerVector(list);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(list.empty());
    // clear() alone would keep the storage.
    EXPECT_EQ(list.capacity(), 0u);
}
