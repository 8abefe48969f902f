// "profiles.xml": the list of players and the active one.
#include "gameplay/records/player_profiles.h"

#include "tests/gameplay/records/records_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class PlayerProfilesTest : public RecordsTest {
protected:
    // The order matters: instance() loads the file when it creates the list, so the text must be
    // on disk and the old list gone before it is called. A pointer returned by an earlier call is
    // dead afterwards.
    PlayerProfiles* startWith(const std::string& text)
    {
        writeText(userFile("profiles.xml"), text);
        PlayerProfiles::destroy();
        return PlayerProfiles::instance();
    }
};

TEST_F(PlayerProfilesTest, LoadingTakesTheListAndTheActiveName)
{
    // A missing active attribute makes the first listed name active. A given one is taken as it
    // stands, so "Cy" is active although the list holds just "Ann".
    struct Case {
        const char* file;
        const char* active;
        Names names;
    };
    const Case cases[] = {
        {"<profiles active=\"Bo\"><profile name=\"Ann\"/><profile name=\"Bo\"/></profiles>", "Bo", {"Ann", "Bo"}},
        {"<profiles><profile name=\"Ann\"/><profile name=\"Bo\"/></profiles>", "Ann", {"Ann", "Bo"}},
        {"<profiles active=\"Cy\"><profile name=\"Ann\"/></profiles>", "Cy", {"Ann"}},
        {"<profiles active=\"\"/>", "", {}},
        // Any child is a profile, whatever its tag; one without a name is no profile.
        {"<profiles><player name=\"Ann\"/><x name=\"Bo\"/><profile/><profile name=\"\"/></profiles>",
         "Ann",
         {"Ann", "Bo"}},
        // A repeated name keeps its first place.
        {"<profiles><profile name=\"Bo\"/><profile name=\"Ann\"/><profile name=\"Bo\"/></profiles>",
         "Bo",
         {"Bo", "Ann"}},
        // Names are compared byte for byte.
        {"<profiles><profile name=\"ann\"/><profile name=\"Ann\"/><profile name=\"Ann \"/></profiles>",
         "ann",
         {"ann", "Ann", "Ann "}},
        {"<!-- first --><other/><profiles active=\"Ann\"/>", "Ann", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const PlayerProfiles* list = startWith(c.file);
        EXPECT_EQ(list->getActive(), c.active);
        // Having an active player means no more than a non-empty active name; it does not promise
        // that the name is listed.
        EXPECT_EQ(list->hasActive(), std::string(c.active) != "");
        EXPECT_EQ(list->getNames(), c.names);
    }
}

TEST_F(PlayerProfilesTest, NamesAreCleanedTheSameWayInTheListAndTheActiveName)
{
    // The name is 70 bytes long and comes back as 64 in both places, so the active name still
    // matches its list entry. The character references become a tab and a control character once
    // parsed, and cleaning drops them: "A", tab, "b", 0x01 gives "Ab".
    const std::string longName(70, 'x');
    const PlayerProfiles* list = startWith("<profiles active=\"" + longName + "\"><profile name=\"" + longName +
                                           "\"/><profile name=\"A&#9;b&#1;\"/></profiles>");
    EXPECT_EQ(list->getActive(), std::string(64, 'x'));
    EXPECT_EQ(list->getNames(), (Names{std::string(64, 'x'), "Ab"}));
}

TEST_F(PlayerProfilesTest, ListChangesFollowTheirRules)
{
    PlayerProfiles* list = startWith("<profiles/>");
    EXPECT_TRUE(list->add("Ann"));
    EXPECT_TRUE(list->add("Bo"));
    EXPECT_FALSE(list->add("Ann"));
    EXPECT_FALSE(list->add(""));
    EXPECT_FALSE(list->add("\x01\x02")) << "nothing is left of it once cleaned";
    EXPECT_EQ(list->getNames(), (Names{"Ann", "Bo"}));
    EXPECT_TRUE(list->exists("Bo"));
    EXPECT_FALSE(list->exists("bo"));

    list->setActive("Bo");
    // Renaming keeps the place in the list and, as Bo is the active player, moves the active name
    // along with it. Without that the active name would point at a player who no longer exists.
    list->rename("Bo", "Cy");
    EXPECT_EQ(list->getActive(), "Cy");
    EXPECT_EQ(list->getNames(), (Names{"Ann", "Cy"}));
    list->rename("Cy", "Ann");
    EXPECT_EQ(list->getNames(), (Names{"Ann"})) << "a rename onto a listed name leaves it listed once";

    // Ann is the last player left, and removing her leaves no active name behind.
    list->remove("Ann");
    EXPECT_FALSE(list->hasActive());
    EXPECT_TRUE(list->getNames().empty());

    // setActive() accepts a name that is not listed. The list is empty here, so ensureDefault()
    // adds "Player 1" but leaves Zed active. The second call meets an empty active name and a list
    // that has a player: it activates "Player 1" and adds no second one.
    list->setActive("Zed");
    list->ensureDefault();
    EXPECT_EQ(list->getActive(), "Zed") << "a player already playing stays active";
    EXPECT_EQ(list->getNames(), (Names{"Player 1"}));
    list->setActive("");
    list->ensureDefault();
    EXPECT_EQ(list->getActive(), "Player 1");
    EXPECT_EQ(list->getNames(), (Names{"Player 1"}));
}

TEST_F(PlayerProfilesTest, TheListSurvivesASaveAndTheNextStart)
{
    PlayerProfiles* list = startWith("<profiles/>");
    list->add("Ann");
    list->add("Bø");
    list->setActive("Bø");
    ASSERT_TRUE(list->save());
    // The name is written as its plain UTF-8 bytes, c3 b8, not as a character reference. The whole
    // text is compared, so the indent, the order of the players and the final line break are fixed
    // too.
    EXPECT_EQ(readText(userFile("profiles.xml")), "<profiles active=\"B\xc3\xb8\">\n"
                                                  "    <profile name=\"Ann\" />\n"
                                                  "    <profile name=\"B\xc3\xb8\" />\n"
                                                  "</profiles>\n");

    // Without this, instance() would hand back the list still in memory and the file would not be
    // read at all.
    PlayerProfiles::destroy();
    list = PlayerProfiles::instance();
    EXPECT_EQ(list->getActive(), "Bø");
    EXPECT_EQ(list->getNames(), (Names{"Ann", "Bø"}));
}

} // namespace
