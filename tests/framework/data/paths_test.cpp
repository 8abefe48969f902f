/*
 * Checks that the data folders are built on SDL's base path, that the user folder exists on disk
 * below XDG_DATA_HOME, and that callers receive copies they may change. The paths come from a
 * shared instance, which TearDown destroys so that each test starts with a fresh one.
 */
#include "framework/data/paths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

class PathsTest : public testing::Test {
protected:
    void TearDown() override { Paths::destroyInstance(); }
    Paths& paths() { return *Paths::instance(); }
};

std::string sdlBasePath()
{
    // SDL hands over a string that the caller must release with SDL_free, or null on failure. Null
    // becomes an empty string here, which the test then rejects.
    char* base = SDL_GetBasePath();
    std::string text = base ? base : "";
    SDL_free(base);
    return text;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST_F(PathsTest, DataFoldersLieUnderTheBaseFolder)
{
    // SDL's base path ends with a separator, so the relative parts can be appended directly.
    const std::string base = sdlBasePath();
    ASSERT_FALSE(base.empty());
    struct Case {
        std::string folder;
        const char* relative;
    };
    const Case cases[] = {
        {paths().assetsFolder(), "assets/"},
        {paths().levelsFolder(), "assets/levels/"},
        {paths().graphicsFolder(), "assets/graphics/"},
        {paths().oldGraphicsFolder(), "assets/graphics/oldgraphics/"},
        {paths().newGraphicsFolder(), "assets/graphics/newgraphics/"},
        {paths().soundsFolder(), "assets/sounds/"},
        {paths().fontsFolder(), "assets/fonts/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(c.folder, base + c.relative);
        EXPECT_EQ(c.folder.find('\\'), std::string::npos);
    }
}

TEST_F(PathsTest, UserFolderIsMadeUnderTheDataHome)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // This has to stop the test, since the null pointer would otherwise be used as a string below.
    // The environment running the tests must set the variable.
    ASSERT_NE(dataHome, nullptr);
    const std::string user = paths().userFolder();
    EXPECT_EQ(user.rfind(dataHome, 0), 0u) << user;
    EXPECT_TRUE(endsWith(user, "ostrelgames/glomworld/")) << user;
    struct stat info {};
    ASSERT_EQ(stat(user.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(PathsTest, EachCallGivesAnIndependentCopy)
{
    std::string first = paths().graphicsFolder();
    const std::string second = paths().graphicsFolder();
    EXPECT_EQ(first, second);
    first += "changed.png";
    EXPECT_EQ(paths().graphicsFolder(), second);
    std::string user = paths().userFolder();
    user.clear();
    EXPECT_FALSE(paths().userFolder().empty());
}

TEST_F(PathsTest, DestroyInstanceMakesAFreshOneOnNextUse)
{
    const std::string before = paths().levelsFolder();
    Paths::destroyInstance();
    // Checked before paths() is called again, as that call creates the next instance.
    EXPECT_FALSE(Paths::exists());
    EXPECT_EQ(paths().levelsFolder(), before);
}
