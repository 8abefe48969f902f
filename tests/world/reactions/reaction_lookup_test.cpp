/*
 * Checks which effect one entity's definition gives it on another, how size conditions treat equal
 * and unequal areas, who is eaten when two entities that would eat each other touch, and which
 * entities a filter accepts. The fixture loads one set of definitions before each test, and the
 * tests spawn entities from it by name. They vary only the definition and the area, the third
 * argument of spawn, so an expected effect follows from the reaction elements, their order and the
 * two areas.
 */
#include "world/reactions/reaction.h"

#include "tests/support/log_capture.h"
#include "tests/world/world_fixture.h"
#include "world/reactions/entity_filter.h"
#include "world/reactions/size_condition.h"

#include <gtest/gtest.h>

namespace {

class ReactionLookupTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The order of the reaction elements is part of the test data. "layered" goes from the
        // widest condition to the narrowest, so a smaller thing meets all three and the last must
        // win. No entitydef is called "ghost"; adding one would make that reaction a named one and
        // change what "haunted" does.
        useDefs(R"(<entitydef name="hunter">
              <reaction entitydef="default" condition="smaller" effect="eat"/>
              <reaction entitydef="rock" condition="all" effect="bounce"/>
              <reaction entitydef="spike" condition="larger" effect="damage"/>
            </entitydef>
            <entitydef name="haunted">
              <reaction entitydef="default" condition="smaller" effect="eat"/>
              <reaction entitydef="ghost" condition="all" effect="slide"/>
              <reaction entitydef="rock" condition="all" effect="bounce"/>
            </entitydef>
            <entitydef name="layered">
              <reaction entitydef="default" condition="all" effect="bounce"/>
              <reaction entitydef="default" condition="smallerequal" effect="slide"/>
              <reaction entitydef="default" condition="smaller" effect="eat"/>
            </entitydef>
            <entitydef name="rock"/><entitydef name="spike"/><entitydef name="prey"/>
            <entitydef name="shark"><reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>
            <entitydef name="tiger"><reaction entitydef="shark" condition="all" effect="eat"/></entitydef>)");
    }
};

} // namespace

TEST_F(ReactionLookupTest, ANamedReactionBeatsTheDefaultsAndTheLastMatchingDefaultWins)
{
    Entity* hunter = spawn("hunter", {}, 100.0);
    Entity* layered = spawn("layered", {}, 100.0);
    struct Case {
        Entity* self;
        const char* other;
        double area;
        ReactionEffect effect;
    };
    // Conditions compare the other entity with self, here of area 100. A spike of 10 is not
    // larger, so its named reaction fails and the default "smaller" gives eat. For layered, 150
    // satisfies only "all" (bounce), 100 also "smallerequal" (slide), and 10 all three (eat).
    const Case cases[] = {
        {hunter, "rock", 10.0, kEffectBounce}, // named, although the default would eat it
        {hunter, "prey", 10.0, kEffectEat},    // only the default applies
        {hunter, "prey", 200.0, kEffectNone},  // nothing matches
        {hunter, "spike", 10.0, kEffectEat},   // the named condition fails: the default applies
        {hunter, "spike", 200.0, kEffectDamage}, {hunter, "hunter", 100.0, kEffectNone}, // equal areas: "smaller" fails
        {layered, "prey", 10.0, kEffectEat}, // three defaults match: the last one counts
        {layered, "prey", 100.0, kEffectSlide},  {layered, "prey", 150.0, kEffectBounce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.self->getDef()->name << " meets " << c.other << " of " << c.area);
        Entity* other = spawn(c.other, {}, c.area);
        EXPECT_EQ(c.self->getReactionEffect(other), c.effect);
    }
}

TEST_F(ReactionLookupTest, AnUnknownNameActsAsADefaultReaction)
{
    // "ghost" names no definition, so that reaction comes after the eat default as
    // another default: the haunted thing slides off everything but rocks, of any size.
    Entity* haunted = spawn("haunted", {}, 100.0);
    // A prey of 10 also satisfies the eat default, so this line depends on the order of the two
    // defaults; at 500 only the later one holds.
    EXPECT_EQ(haunted->getReactionEffect(spawn("prey", {}, 10.0)), kEffectSlide);
    EXPECT_EQ(haunted->getReactionEffect(spawn("prey", {}, 500.0)), kEffectSlide);
    EXPECT_EQ(haunted->getReactionEffect(spawn("rock", {}, 10.0)), kEffectBounce);
}

TEST_F(ReactionLookupTest, EqualAreasUnderEachCondition)
{
    Entity* self = spawn("prey", {}, 100.0);
    struct Case {
        SizeCondition condition;
        double other;
        bool holds;
    };
    // The condition says what the other entity must be: kConditionSmaller holds for 99 against
    // self's 100. The value 9 is no enumerator and must give false, not fall through to a match.
    const Case cases[] = {
        {kConditionNone, 100.0, false},
        {kConditionAll, 100.0, true},
        {kConditionSmaller, 100.0, false},
        {kConditionSmallerEqual, 100.0, true},
        {kConditionLarger, 100.0, false},
        {kConditionLargerEqual, 100.0, true},
        {kConditionSmaller, 99.0, true},
        {kConditionLarger, 101.0, true},
        {static_cast<SizeCondition>(9), 100.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << " against " << c.other);
        EXPECT_EQ(testCondition(c.condition, self, spawn("prey", {}, c.other)), c.holds);
    }
    EXPECT_EQ(parseCondition("largerequal"), kConditionLargerEqual);
    // Names are matched with their case, and an unknown name gives the None value.
    EXPECT_EQ(parseCondition("Larger"), kConditionNone);
    EXPECT_EQ(parseReactionEffect("damagedestroyself"), kEffectDamageDestroySelf);
    EXPECT_EQ(parseReactionEffect("explode"), kEffectNone);
}

TEST_F(ReactionLookupTest, WhenBothWouldEatTheOneReactingFirstEats)
{
    Entity* shark = spawn("shark", {}, 100.0);
    Entity* tiger = spawn("tiger", {}, 50.0);
    // The first argument reacts first. The tiger of 50 eats the larger shark because its named
    // condition is "all"; the shark would have eaten it too, since 50 is smaller than 100.
    touch(tiger, shark);
    EXPECT_EQ(shark->getEater(), tiger);
    EXPECT_FALSE(tiger->isBeingEaten()) << "the shark, being eaten, reacts to nothing";

    // A new pair is needed, because the first shark is already being eaten and would not react.
    Entity* otherShark = spawn("shark", {}, 100.0);
    Entity* otherTiger = spawn("tiger", {}, 50.0);
    touch(otherShark, otherTiger);
    EXPECT_EQ(otherTiger->getEater(), otherShark);
    EXPECT_FALSE(otherShark->isBeingEaten());
}

TEST_F(ReactionLookupTest, FiltersPassByDefinitionAndSize)
{
    Entity* self = spawn("hunter", {}, 100.0);
    Entity* rock = spawn("rock", {}, 50.0);
    Entity* bigRock = spawn("rock", {}, 500.0);
    Entity* prey = spawn("prey", {}, 50.0);
    EntityFilter anySmaller;
    // With all set, the definition no longer matters, but the size condition still applies: the
    // rock of 500 is refused against self's 100.
    anySmaller.all = true;
    anySmaller.condition = kConditionSmaller;
    EXPECT_TRUE(anySmaller.matches(self, rock));
    EXPECT_TRUE(anySmaller.matches(self, prey));
    EXPECT_FALSE(anySmaller.matches(self, bigRock));

    LogCapture log;
    EntityFilter rocks;
    // The last argument only names the owner in the log line; it does not limit what the filter
    // matches.
    rocks.setDefinitionByName("rock", *defs, "hunter");
    EXPECT_TRUE(rocks.matches(self, bigRock)) << "the default condition is all";
    EXPECT_FALSE(rocks.matches(self, prey));
    EntityFilter unknown;
    unknown.setDefinitionByName("boulder", *defs, "hunter");
    // A name that is not found leaves the filter matching nothing, rather than everything.
    EXPECT_FALSE(unknown.matches(self, rock));
    EXPECT_EQ(log.count("\"hunter\" names \"boulder\", which is not defined"), 1);
    EntityFilter copy;
    copy = rocks;
    EXPECT_EQ(copy.def, def("rock"));
}
