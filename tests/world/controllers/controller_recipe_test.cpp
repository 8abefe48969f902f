/*
 * Checks how a controller element becomes a ControllerSpec: the defaults, the attributes common to
 * every type, the parts tied to one type, the filters and the handling of bad values. Each test
 * has readSpec parse a text, with an optional flag for the timed game mode, and reads the plain
 * fields of the result. Warnings are part of the contract, so several tests open a LogCapture
 * before reading. Bad values do not stop the reading: a recipe always comes back, holding a
 * default, a corrected value or the value as written.
 */
#include "world/controllers/controller_recipe.h"

#include "tests/support/log_capture.h"
#include "tests/world/controllers/computer_controller_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Stands for no limit: no area or age gets past it, so a leave size or leave time that is absent
// never triggers.
constexpr double kLargest = std::numeric_limits<double>::max();

using ControllerSpecTest = ComputerControllerTest;

} // namespace

TEST_F(ControllerSpecTest, AnElementWithOnlyItsTypeKeepsEveryDefault)
{
    const ControllerSpec& recipe = readSpec(R"(<controller type="stationary"/>)");
    EXPECT_EQ(recipe.type, EntityController::kTypeStationary);
    EXPECT_DOUBLE_EQ(recipe.updatePeriod, 0.1);
    for (double value : {recipe.direction, recipe.directionVariance, recipe.directionVaryAccel, recipe.speed,
                         recipe.speedVariance, recipe.speedVaryAccel, recipe.accel, recipe.initialPathPosition,
                         recipe.shotX, recipe.shotY, recipe.shotPeriod})
        EXPECT_DOUBLE_EQ(value, 0.0);
    // These four use a marker instead of 0, because 0 is a value a recipe may really ask for and
    // the default depends on the controller type.
    for (double value : {recipe.priority, recipe.firstPriority, recipe.affectDist, recipe.firstAffectDist})
        EXPECT_DOUBLE_EQ(value, ControllerSpec::kKeepDefault);
    EXPECT_FALSE(recipe.loop);
    EXPECT_FALSE(recipe.first);
    EXPECT_EQ(recipe.shotNumber, -1);
    EXPECT_DOUBLE_EQ(recipe.leaveSize, kLargest);
    EXPECT_DOUBLE_EQ(recipe.leaveTime, kLargest);
    EXPECT_EQ(recipe.path, nullptr);
    EXPECT_TRUE(recipe.affectFilters.empty());
    EXPECT_TRUE(recipe.dontAffectFilters.empty());
}

TEST_F(ControllerSpecTest, TheCommonAttributesAreReadPlainlyEvenInTheTimedMode)
{
    // The timed mode is switched on and speedta="999" is given, so speed would read 999 if the
    // mode reached these attributes. Each value differs from its default, which shows that each
    // attribute lands in its own field.
    const ControllerSpec& recipe = readSpec(R"(<controller type="movedirection" updateperiod="0.25" direction="45"
        directionvariance="20" directionvaryaccel="3" speed="80" speedta="999" speedvariance="5" speedvaryaccel="2"
        accel="150" priority="0" firstpriority="0.9" affectdist="50" firstaffectdist="60" initpathpos="0.3"
        loop="true" first="true"/>)",
                                            true);
    EXPECT_DOUBLE_EQ(recipe.updatePeriod, 0.25);
    EXPECT_DOUBLE_EQ(recipe.direction, 45.0);
    EXPECT_DOUBLE_EQ(recipe.directionVariance, 20.0);
    EXPECT_DOUBLE_EQ(recipe.directionVaryAccel, 3.0);
    EXPECT_DOUBLE_EQ(recipe.speed, 80.0) << "no timed variants for controller attributes";
    EXPECT_DOUBLE_EQ(recipe.speedVariance, 5.0);
    EXPECT_DOUBLE_EQ(recipe.speedVaryAccel, 2.0);
    EXPECT_DOUBLE_EQ(recipe.accel, 150.0);
    EXPECT_DOUBLE_EQ(recipe.priority, 0.0);
    EXPECT_DOUBLE_EQ(recipe.firstPriority, 0.9);
    EXPECT_DOUBLE_EQ(recipe.affectDist, 50.0);
    EXPECT_DOUBLE_EQ(recipe.firstAffectDist, 60.0);
    EXPECT_DOUBLE_EQ(recipe.initialPathPosition, 0.3);
    EXPECT_TRUE(recipe.loop);
    EXPECT_TRUE(recipe.first);
}

TEST_F(ControllerSpecTest, UnreadableAttributesAreReportedInReadingOrder)
{
    LogCapture log;
    // The attributes are written in the reverse of the order expected below, so the messages must
    // follow the reader's fixed order and not that of the text.
    const ControllerSpec& recipe =
        readSpec(R"(<controller first="often" speed="fast" updateperiod="soon" type="attack"/>)");
    // A value that cannot be read leaves the default in place.
    EXPECT_DOUBLE_EQ(recipe.updatePeriod, 0.1);
    EXPECT_DOUBLE_EQ(recipe.speed, 0.0);
    std::vector<std::string> order;
    for (const std::string& line : log.lines()) {
        for (const char* name : {"updateperiod", "speed", "first"}) {
            // The word before the name and the equals sign after it make the match exact, so speed
            // cannot be found inside a longer name such as speedvariance.
            if (line.find(std::string("attribute ") + name + "=") != std::string::npos)
                order.push_back(name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"updateperiod", "speed", "first"}));
}

// The pairs, the shot and the leaving belong to one type each and are read for no other.
TEST_F(ControllerSpecTest, TypeSpecificPartsAreReadOnlyForTheirType)
{
    // The rest of an element after its type attribute, holding the parts of all three types at
    // once. Each row puts another type in front, so only the type can make the difference.
    const char* const parts = R"( shot="2" shotx="0.5" shoty="-0.25" shotperiod="0.4" leavesize="900"
        leavetime="12"><pair x1="0" y1="0" x2="30" y2="0"/></controller>)";
    struct Case {
        const char* type;
        bool path;
        bool shot;
        bool leave;
    } const cases[] = {
        {"pathfollow", true, false, false},     {"attack", false, true, false}, {"leavelevel", false, false, true},
        {"movedirection", false, false, false}, {"evade", false, false, false}, {"nonsense", false, false, false},
    };
    for (const Case& c : cases) {
        const ControllerSpec& recipe = readSpec(std::string("<controller type=\"") + c.type + "\"" + parts);
        EXPECT_EQ(recipe.path != nullptr, c.path) << c.type;
        EXPECT_EQ(recipe.shotNumber, c.shot ? 2 : -1) << c.type;
        EXPECT_DOUBLE_EQ(recipe.shotX, c.shot ? 0.5 : 0.0) << c.type;
        EXPECT_DOUBLE_EQ(recipe.shotY, c.shot ? -0.25 : 0.0) << c.type;
        EXPECT_DOUBLE_EQ(recipe.shotPeriod, c.shot ? 0.4 : 0.0) << c.type;
        // For the other types the fields must keep the defaults of an element that never had these
        // attributes: the largest double here, -1 for the shot number and 0 for the remaining shot
        // values.
        EXPECT_DOUBLE_EQ(recipe.leaveSize, c.leave ? 900.0 : kLargest) << c.type;
        EXPECT_DOUBLE_EQ(recipe.leaveTime, c.leave ? 12.0 : kLargest) << c.type;
    }
}

TEST_F(ControllerSpecTest, FiltersKeepDocumentOrderAndFollowTheGameMode)
{
    // The two affect elements are separated by a pair and a dontaffect, so their indexes 0 and 1
    // show that each list keeps its own order and skips the rest.
    const char* const text = R"(<controller type="attack">
        <affect entitydef="rock" entitydefta="prey"/>
        <pair x1="5"/>
        <dontaffect all="true" allta="false" condition="larger" conditionta="smaller"/>
        <affect all="true" condition="smallerequal"/>
        </controller>)";
    // The same text is read in both modes. In the timed one the names ending in ta win where the
    // filter supports them: rock becomes prey and larger becomes smaller.
    for (const bool timed : {false, true}) {
        const ControllerSpec& recipe = readSpec(text, timed);
        ASSERT_EQ(recipe.affectFilters.size(), 2u);
        ASSERT_EQ(recipe.dontAffectFilters.size(), 1u);
        const EntityFilter& named = *recipe.affectFilters[0];
        EXPECT_FALSE(named.all);
        EXPECT_EQ(named.def, def(timed ? "prey" : "rock"));
        // A filter that gives no condition accepts every size.
        EXPECT_EQ(named.condition, kConditionAll);
        const EntityFilter& any = *recipe.affectFilters[1];
        EXPECT_TRUE(any.all);
        // This filter has no conditionta, so the timed mode falls back on the plain condition.
        EXPECT_EQ(any.condition, kConditionSmallerEqual);
        const EntityFilter& excluded = *recipe.dontAffectFilters[0];
        EXPECT_TRUE(excluded.all) << "all has no timed variant";
        EXPECT_EQ(excluded.condition, timed ? kConditionSmaller : kConditionLarger);
        EXPECT_EQ(recipe.path, nullptr) << "an attacker has no path";
    }
}

TEST_F(ControllerSpecTest, BadValuesAreLoggedAndGivenUsableOnes)
{
    // logged is a part of the message, so the wording around it may change. The expected count of
    // 1 also rules out a warning repeated for the same value.
    struct Case {
        const char* text;
        const char* logged;
    } const cases[] = {
        {R"(<controller/>)", "has no type"},
        {R"(<controller type="wander"/>)", "\"wander\" is no controller type"},
        {R"(<controller type="greygoo"/>)", "\"greygoo\" is the player's own controller"},
        {R"(<controller type="stationary" updateperiod="-2"/>)", "updateperiod -2 is negative"},
        {R"(<controller type="attack" speed="-40"/>)", "speed -40 is negative; 40 is used"},
        {R"(<controller type="attack" accel="-300"/>)", "accel -300 is negative; 300 is used"},
        {R"(<controller type="movedirection" directionvariance="-30"/>)", "directionvariance -30 is negative"},
        {R"(<controller type="attack" priority="-0.5"/>)", "priority -0.5 is negative"},
        {R"(<controller type="attack" affectdist="-20"/>)", "affectdist -20 is negative"},
        {R"(<controller type="attack" shotperiod="-1"/>)", "shotperiod -1 is negative"},
        {R"(<controller type="leavelevel" leavetime="-3"/>)", "leavetime -3 is negative"},
        {R"(<controller type="attack"><affect entitydef="boulder"/></controller>)",
         "\"boulder\", which is not defined"},
        {R"(<controller type="attack"><affect all="true" condition="tiny"/></controller>)",
         "\"tiny\", which is no size condition"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the messages of earlier rows out of the count.
        LogCapture log;
        readSpec(c.text);
        EXPECT_EQ(log.count(c.logged), 1) << c.text;
    }

    LogCapture quiet;
    // A priority of -0.5 and an affectdist of -20 are reported in the table above, but exactly -1
    // has to pass in silence.
    readSpec(R"(<controller type="attack" priority="-1" affectdist="-1"/>)");
    EXPECT_TRUE(quiet.lines().empty()) << "-1 is the usual way to write the default";

    EXPECT_EQ(readSpec(R"(<controller type="wander"/>)").type, EntityController::kNoType);
    // A negative period becomes 0 and not its size, unlike the speeds and accelerations below.
    EXPECT_DOUBLE_EQ(readSpec(R"(<controller type="stationary" updateperiod="-2"/>)").updatePeriod, 0.0);
    const ControllerSpec& sizes = readSpec(R"(<controller type="movedirection" speed="-40" speedvariance="-5"
        speedvaryaccel="-1" directionvariance="-30" directionvaryaccel="-2" accel="-300"/>)");
    // The six values were all written negative and become positive, as -40 becomes 40, so later
    // arithmetic can rely on them as sizes.
    for (double value : {sizes.speed, sizes.speedVariance, sizes.speedVaryAccel, sizes.directionVariance,
                         sizes.directionVaryAccel, sizes.accel})
        EXPECT_GT(value, 0.0);
    EXPECT_DOUBLE_EQ(readSpec(R"(<controller type="attack" priority="-0.5"/>)").priority, -0.5)
        << "left for the controller, whose setter ignores it";
}

// A filter whose definition was never found passes nothing, not even entities that
// have no definition either.
TEST_F(ControllerSpecTest, AFilterNamingAnUnknownDefinitionMatchesNothingUnlessAll)
{
    // Both filters name a definition that does not exist. The second adds all="true", which makes
    // the name irrelevant.
    const ControllerSpec& recipe = readSpec(R"(<controller type="attack"><affect entitydef="boulder"/>
        <affect entitydef="boulder" all="true"/></controller>)");
    Entity* self = spawn("hunter", {}, 100.0);
    Entity* rock = spawn("rock", {}, 10.0);
    // An entity with a null definition is the critical case: comparing it with the filter's
    // unresolved definition as plain pointers would find null equal to null and match.
    Entity nameless(nullptr, &game);
    nameless.setArea(10.0);
    EXPECT_FALSE(recipe.affectFilters[0]->matches(self, rock));
    EXPECT_FALSE(recipe.affectFilters[0]->matches(self, &nameless));
    EXPECT_TRUE(recipe.affectFilters[1]->matches(self, rock));
}
