// Which of an attribute's two names a level reads in each game mode.
#include "framework/data/xml_document.h"
#include "tests/gameplay/play/level_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace {

// Rows of attribute text are parsed into a one-element document and read by the Level reader for
// the value's type, then the returned code and what is left in the output are checked against the
// row. The int rows serve the double reader too, while strings and bools have their own tables
// because they differ on what counts as a value. The last test loads a whole level in three modes
// to check that the mode picks the name.
struct NameCase {
    const char* what;
    const char* attributes;
    bool timed;
    int result;
    std::string value; // as the reader left it, read from a preset of "preset"/-1/false
};

// Reads "x" from a root with the attributes through the reader of the value's kind.
template <typename T> int readX(bool timed, const std::string& attributes, T& out)
{
    XmlDocument document;
    document.parse("<level " + attributes + "/>");
    const XmlElement root = document.rootElement();
    // Only the branch for this T is compiled, so out has to suit just the one reader. A T other
    // than string, double or int falls to the bool reader.
    if constexpr (std::is_same_v<T, std::string>)
        return Level::readStringAttribute(timed, root, "x", out);
    else if constexpr (std::is_same_v<T, double>)
        return Level::readDoubleAttribute(timed, root, "x", out);
    else if constexpr (std::is_same_v<T, int>)
        return Level::readIntAttribute(timed, root, "x", out);
    else
        return Level::readBoolAttribute(timed, root, "x", out);
}

} // namespace

TEST(LevelTimedNamesTest, TheTimedNameWinsOnlyInTheTimedModeAndOnlyWhenItGivesAValue)
{
    EXPECT_EQ(Level::timedAttributeName("timelimit"), "timelimitta");
    constexpr int found = Level::kFound;
    constexpr int missing = Level::kMissing;
    // A number that doesn't parse counts as absent: xta="abc" falls back to x and gives 100, and
    // if x fails as well the result is missing and the preset -1 stays.
    const NameCase ints[] = {
        {"ta present", R"(x="100" xta="60")", true, found, "60"},
        {"untimed ignores ta", R"(x="100" xta="60")", false, found, "100"},
        {"ta absent", R"(x="100")", true, found, "100"},
        {"ta unparsable", R"(x="100" xta="abc")", true, found, "100"},
        {"only ta, untimed", R"(xta="60")", false, missing, "-1"},
        {"neither", R"(y="5")", true, missing, "-1"},
        {"both unparsable", R"(x="abc" xta="def")", true, missing, "-1"},
    };
    for (const NameCase& c : ints) {
        SCOPED_TRACE(c.what);
        int out = -1;
        EXPECT_EQ(readX(c.timed, c.attributes, out), c.result);
        EXPECT_EQ(std::to_string(out), c.value);
        // The expected values are whole numbers, so std::stod gives them exactly and plain
        // equality holds.
        double real = -1.0;
        EXPECT_EQ(readX(c.timed, c.attributes, real), c.result);
        EXPECT_EQ(real, std::stod(c.value));
    }

    // An empty string is a value: xta="" is found and replaces the preset instead of falling back
    // to "lab".
    const NameCase texts[] = {
        {"ta present", R"(x="lab" xta="sky")", true, found, "sky"},
        {"ta present but empty", R"(x="lab" xta="")", true, found, ""},
        {"untimed ignores ta", R"(x="lab" xta="sky")", false, found, "lab"},
        {"neither", "", true, missing, "preset"},
    };
    for (const NameCase& c : texts) {
        SCOPED_TRACE(c.what);
        std::string out = "preset";
        EXPECT_EQ(readX(c.timed, c.attributes, out), c.result);
        EXPECT_EQ(out, c.value);
    }

    const NameCase bools[] = {
        {"ta present", R"(x="false" xta="true")", true, found, "1"},
        {"untimed ignores ta", R"(x="false" xta="true")", false, found, "0"},
        {"ta absent", R"(x="true")", true, found, "1"},
        // Garbage under the timed name is present, so the plain name is not read.
        {"ta garbage", R"(x="true" xta="yes")", true, found, "0"},
        {"plain garbage", R"(x="1")", false, found, "0"},
        {"neither", "", true, missing, "0"},
    };
    for (const NameCase& c : bools) {
        SCOPED_TRACE(c.what);
        // The preset equals a false reading, so only the result code tells "neither" from "ta
        // garbage"; both leave "0".
        bool out = false;
        EXPECT_EQ(readX(c.timed, c.attributes, out), c.result);
        EXPECT_EQ(std::to_string(out), c.value);
    }
}

TEST_F(LevelTest, OnlyTheTimedGameReadsTheTimedTimeLimit)
{
    const std::string text = levelText(R"(timelimit="100" timelimitta="60")");
    // Limits are in hundredths of a second: 60 seconds give 6000, and 100 give 10000.
    const std::pair<GameMode, int> limits[] = {
        {GameMode::Timed, 6000},
        {GameMode::Casual, 10000},
        {GameMode::Endurance, 10000},
    };
    for (const auto& [mode, limitCs] : limits) {
        SCOPED_TRACE(static_cast<int>(mode));
        const Level& read = load(text, mode);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(read.isTimed(), mode == GameMode::Timed);
        EXPECT_EQ(read.getMode(), mode);
        EXPECT_EQ(read.getTimeLimitCs(), limitCs);
        EXPECT_TRUE(read.hasTimeLimit());
    }
}
