/*
 * Checks how resource paths are built, how folders are listed and how resource archives are opened
 * and cleaned up, using real files. The base folder, the default archive and the archive list are
 * static and outlive a single test, so tests that change the base folder restore it and the
 * clean-up test sets up what it needs first. HOME and XDG_DATA_HOME must be set, as their values
 * go straight into strings and paths.
 */
#include "backend/kmisc_tools.h"
#include "platform/kresource_archive.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Swaps the static base folder for the length of a scope. The destructor puts the old value back
// even when a failed assertion leaves the test early.
class BasePathOverride {
public:
    explicit BasePathOverride(std::string base) : saved_(KMiscTools::basePath)
    {
        KMiscTools::basePath = std::move(base);
    }
    ~BasePathOverride() { KMiscTools::basePath = saved_; }

private:
    std::string saved_;
};

} // namespace

TEST(KMiscToolsResolvePath, BackslashesBecomeSlashesAfterTheBaseFolder)
{
    BasePathOverride base("/opt/glomworld/");
    EXPECT_STREQ(KMiscTools::resolvePath("assets\\levels\\"), "/opt/glomworld/assets/levels/");
    EXPECT_STREQ(KMiscTools::resolvePath("assets/sounds/"), "/opt/glomworld/assets/sounds/");
    // A null path counts as empty and leaves just the base folder.
    EXPECT_STREQ(KMiscTools::resolvePath(nullptr), "/opt/glomworld/");
}

TEST(KMiscToolsResolvePath, NonAsciiPathIsKeptInFullUtf8)
{
    // The accented letters take two bytes each, and both bytes must come through unchanged.
    BasePathOverride base("/home/zo\xC3\xAB/Sp\xC3\xAEle/");
    EXPECT_STREQ(KMiscTools::resolvePath("assets/graphics/"), "/home/zo\xC3\xAB/Sp\xC3\xAEle/assets/graphics/");
}

TEST(KMiscToolsResolvePath, OverlongPathIsCutToTheBuffer)
{
    // The saved folder also covers the direct assignment further down, since the destructor
    // restores the value from before this line.
    BasePathOverride base("/");
    const std::string ascii(2000, 'a');
    // At most 1023 bytes are kept: one slash and 1022 letters.
    EXPECT_EQ(std::string(KMiscTools::resolvePath(ascii.c_str())), "/" + std::string(1022, 'a'));

    // Two-byte characters after a two-byte base: byte 1023 would split one, so the cut
    // falls before it.
    KMiscTools::basePath = "/x";
    std::string accented;
    while (accented.size() < 2000)
        accented += "\xC3\xA9";
    // Two bytes of base and 510 whole characters make 1022. One more character would need 1024, so
    // the last free byte stays unused.
    EXPECT_EQ(std::string(KMiscTools::resolvePath(accented.c_str())), "/x" + accented.substr(0, 1020));
}

TEST(KMiscToolsPaths, InitPathsFindsTheBaseFolderAndMakesTheArchiveOnce)
{
    KMiscTools::initPaths();
    char* sdlBase = SDL_GetBasePath();
    ASSERT_NE(sdlBase, nullptr);
    EXPECT_EQ(KMiscTools::basePath, sdlBase);
    EXPECT_EQ(KMiscTools::basePath.back(), '/');
    // SDL hands over this string, and the caller must release it with SDL_free.
    SDL_free(sdlBase);

    KResourceArchiveDirect* archive = KMiscTools::defaultArchive;
    ASSERT_NE(archive, nullptr);
    // A second call must keep the same archive object, or pointers taken after the first call
    // would no longer match.
    KMiscTools::initPaths();
    EXPECT_EQ(KMiscTools::defaultArchive, archive);
}

TEST(KMiscToolsPaths, PrefsFolderIsMadeInTheUserDataFolder)
{
    const std::string expected = std::string(std::getenv("XDG_DATA_HOME")) + "/ostrelgames/glomworld/";
    EXPECT_STREQ(KMiscTools::prefsFolder("ostrelgames", "glomworld"), expected.c_str());
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST(KMiscToolsPaths, RendererNameWithoutAWindow)
{
    EXPECT_STREQ(KMiscTools::rendererName(), "RendererNA");
}

class KMiscToolsListFolder : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::path(std::getenv("HOME")) / "levels";
        fs::create_directories(folder_ / "old");
        for (const char* name : {"level2.xml", "level1.xml"})
            std::ofstream(folder_ / name) << "<level/>";
    }

    // The user pointer carries the vector that collects the entries. Returning true asks for the
    // next entry, returning false ends the listing.
    static bool collect(const char* name, bool isFolder, void* user)
    {
        auto* seen = static_cast<std::vector<std::pair<std::string, bool>>*>(user);
        seen->emplace_back(name, isFolder);
        return true;
    }

    static bool stopAtOnce(const char* name, bool isFolder, void* user)
    {
        collect(name, isFolder, user);
        return false;
    }

    std::vector<std::pair<std::string, bool>> list(const std::string& folder)
    {
        std::vector<std::pair<std::string, bool>> seen;
        KMiscTools::listFolder(folder.c_str(), &collect, &seen);
        return seen;
    }

    fs::path folder_;
};

TEST_F(KMiscToolsListFolder, SeesEveryEntryWithItsKind)
{
    // The vectors are compared in order, so entries must come sorted by name even though
    // level2.xml was written before level1.xml. The entries for the folder itself and its parent
    // must not appear.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"level1.xml", false}, {"level2.xml", false}, {"old", true}};
    EXPECT_EQ(list(folder_.string()), expected);
    // As the level select asks: the folder path with a wildcard after it.
    EXPECT_EQ(list(folder_.string() + "/*"), expected);
    EXPECT_EQ(list(folder_.string() + "\\*.*"), expected);
}

TEST_F(KMiscToolsListFolder, CallbackThatStopsAtOnceSeesExactlyOneEntry)
{
    std::vector<std::pair<std::string, bool>> seen;
    KMiscTools::listFolder(folder_.c_str(), &stopAtOnce, &seen);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(KMiscToolsListFolder, MissingFolderOrCallbackListsNothing)
{
    EXPECT_TRUE(list((folder_ / "missing").string()).empty());
    std::vector<std::pair<std::string, bool>> seen;
    // Neither a null folder nor a null callback may crash.
    KMiscTools::listFolder(nullptr, &collect, &seen);
    KMiscTools::listFolder(folder_.c_str(), nullptr, &seen);
    EXPECT_TRUE(seen.empty());
}

namespace {
int archivesDeleted = 0;

// Counts its own destruction and offers no files, so deleting it is the one effect that shows.
class CountingArchive : public KResourceArchive {
public:
    ~CountingArchive() override { ++archivesDeleted; }
    bool exists(const char*) override { return false; }
    FILE* open(const char*) override { return nullptr; }
};
} // namespace

TEST(KMiscToolsShutdown, DeletesTheArchivesAndTheDefaultArchive)
{
    KMiscTools::initPaths();
    // The list takes ownership: nothing here deletes the two archives, shutdown has to.
    KResourceArchives::add(new CountingArchive);
    KResourceArchives::add(new CountingArchive);
    archivesDeleted = 0;
    KMiscTools::shutdown();
    // The default archive is of another class and does not add to this count.
    EXPECT_EQ(archivesDeleted, 2);
    EXPECT_EQ(KResourceArchives::count(), 0);
    // The pointer must be cleared, since the second shutdown would otherwise delete the archive
    // again.
    EXPECT_EQ(KMiscTools::defaultArchive, nullptr);
    KMiscTools::shutdown(); // a second clean-up finds nothing left
    EXPECT_EQ(archivesDeleted, 2);
}

TEST(KResourceArchiveDirectOpen, ReadsPlainFilesOnly)
{
    const fs::path folder = fs::path(std::getenv("HOME")) / "data";
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "a.txt") << "hello";

    // The folder is passed without a trailing slash, so the archive has to add the separator
    // itself.
    KResourceArchiveDirect archive(folder.string());
    EXPECT_TRUE(archive.exists("a.txt"));
    // A folder exists on disk but does not count as a readable resource.
    EXPECT_FALSE(archive.exists("sub"));
    EXPECT_FALSE(archive.exists("missing.txt"));
    EXPECT_EQ(archive.open("missing.txt"), nullptr);
    EXPECT_EQ(archive.open(nullptr), nullptr);

    FILE* file = archive.open("a.txt");
    ASSERT_NE(file, nullptr);
    char text[8] = {};
    // Reading one byte less than the buffer holds keeps the last zero as the terminator for the
    // comparison below.
    EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), 5u);
    // The caller owns the opened file and has to close it.
    std::fclose(file);
    EXPECT_STREQ(text, "hello");

    KResourceArchiveDirect plain; // no folder: paths as given
    EXPECT_TRUE(plain.exists((folder / "a.txt").c_str()));
}
