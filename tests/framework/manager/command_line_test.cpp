/*
 * Checks how the program's arguments become one line of text and how switches are then looked up
 * in it, including the choice of renderer.
 */
#include "framework/manager/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the arguments by value because argv needs writable characters; the pointers stay valid
// through the call, as args is not changed after they are taken.
std::string join(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return joinArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, JoinsArgumentsAfterTheProgramNameEachFollowedByABlank)
{
    EXPECT_EQ(join({"glomworld"}), "");
    EXPECT_EQ(join({"glomworld", "-verbose", "-opengl"}), "-verbose -opengl ");
}

TEST(CommandLine, AVeryLongCommandLineIsCutAtTheLimit)
{
    const std::string huge(5000, 'x');
    // The first argument alone exceeds the limit, so the switch behind it is cut off and no longer
    // found.
    const std::string line = join({"glomworld", huge, "-verbose"});
    EXPECT_EQ(line.size(), kMaxJoinedLength);
    EXPECT_FALSE(hasSwitch(line, "-verbose"));
}

TEST(CommandLine, SwitchesAreFoundAnywhereInTheLine)
{
    EXPECT_TRUE(hasSwitch("x-verbosely ", "-verbose"));
    EXPECT_FALSE(hasSwitch("-verbos ", "-verbose"));
}

// Driver 0 needs -opengl without -direct3d or -metal; their order makes no difference, and an
// empty line gives 1.
TEST(CommandLine, RendererChoice)
{
    struct Case {
        const char* line;
        int driver;
    };
    const Case cases[] = {
        {"", 1},        {"-opengl ", 0},        {"-opengl -direct3d ", 1}, {"-direct3d -opengl ", 1},
        {"-metal ", 1}, {"-opengl -metal ", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseRenderDriver(c.line), c.driver) << "line: " << c.line;
}

} // namespace
