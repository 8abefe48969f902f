/*
 * Checks how level attributes are read when a second, timed variant of the same attribute may
 * stand beside the plain one. Each test walks a table of attribute strings, parses each into a
 * small element and compares both the returned result and the value left in the out parameter. The
 * number, flag and text readers differ in what they do with a timed variant that is present but
 * unusable, and the tables pin down those differences.
 */
#include "world/level/level_attributes.h"

#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr bool kTimed = true;
constexpr bool kPlain = false;
// Plain int copies, so the tables can hold the expected results as ints.
const int kFound = LevelAttributes::kFound;
const int kMissing = LevelAttributes::kMissing;

struct Case {
    bool timed;
    const char* attributes;
    int result;
    double value;
};

// Each reader's out starts at this, so an untouched value shows.
constexpr double kPreset = -7.0;

// The caller passes in the document and keeps it alive for as long as it uses the returned
// element.
XmlElement parsed(XmlDocument& doc, const std::string& attributes)
{
    doc.parse("<emitter " + attributes + "/>");
    return doc.rootElement();
}

} // namespace

TEST(LevelAttributes, NumbersTakeTheTimedVariantOnlyInTheTimedModeAndOnlyWhenReadable)
{
    // An unreadable timed number falls back to the plain one: speed 3 with speedta "fast" gives 3.
    // With no readable number left the result is missing and the out value stays untouched.
    const Case cases[] = {
        {kPlain, R"(speed="3")", kFound, 3.0},
        {kPlain, R"(speed="3" speedta="9")", kFound, 3.0},
        {kPlain, R"(speedta="9")", kMissing, kPreset},
        {kTimed, R"(speed="3" speedta="9")", kFound, 9.0},
        {kTimed, R"(speed="3")", kFound, 3.0},
        {kTimed, R"(speedta="9")", kFound, 9.0},
        {kTimed, R"(speed="3" speedta="fast")", kFound, 3.0},
        {kTimed, R"(speedta="fast")", kMissing, kPreset},
        {kTimed, R"(speed="slow")", kMissing, kPreset},
        {kTimed, "", kMissing, kPreset},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        const XmlElement element = parsed(doc, c.attributes);
        double real = kPreset;
        EXPECT_EQ(LevelAttributes::readDoubleAttribute(c.timed, element, "speed", real), c.result) << c.attributes;
        EXPECT_DOUBLE_EQ(real, c.value) << c.attributes;
        // The table holds whole numbers only, so the same rows serve both number readers without
        // rounding.
        int whole = static_cast<int>(kPreset);
        EXPECT_EQ(LevelAttributes::readIntAttribute(c.timed, element, "speed", whole), c.result) << c.attributes;
        EXPECT_EQ(whole, static_cast<int>(c.value)) << c.attributes;
    }
}

TEST(LevelAttributes, AnUnreadableTimedFlagCountsAsPresentAndKeepsTheValue)
{
    struct BoolCase {
        bool timed;
        const char* attributes;
        int result;
        // placeholder
        bool value;
    } const cases[] = {
        {kPlain, R"(loop="true" loopta="false")", kFound, true},
        {kTimed, R"(loop="true" loopta="false")", kFound, false},
        {kTimed, R"(loop="true")", kFound, true},
        {kTimed, R"(loop="true" loopta="maybe")", kFound, false},
        {kPlain, R"(loop="maybe")", kFound, false},
        {kTimed, "", kMissing, false},
    };
    // Unlike numbers, flags do not fall back: loop "true" with loopta "maybe" leaves the initial
    // false, not the plain true.
    for (const BoolCase& c : cases) {
        XmlDocument doc;
        const XmlElement element = parsed(doc, c.attributes);
        bool value = false;
        EXPECT_EQ(LevelAttributes::readBoolAttribute(c.timed, element, "loop", value), c.result) << c.attributes;
        EXPECT_EQ(value, c.value) << c.attributes;
    }
}

TEST(LevelAttributes, TextTakesTheTimedVariantWhenPresentEvenEmpty)
{
    struct TextCase {
        bool timed;
        const char* attributes;
        int result;
        const char* value;
    } const cases[] = {
        {kPlain, R"(entitydef="fish" entitydefta="shark")", kFound, "fish"},
        {kTimed, R"(entitydef="fish" entitydefta="shark")", kFound, "shark"},
        {kTimed, R"(entitydef="fish" entitydefta="")", kFound, ""},
        {kTimed, R"(entitydef="fish")", kFound, "fish"},
        {kPlain, R"(entitydefta="shark")", kMissing, "unset"},
    };
    for (const TextCase& c : cases) {
        XmlDocument doc;
        const XmlElement element = parsed(doc, c.attributes);
        // Plays the part of kPreset for text: it survives only when nothing was found, which also
        // tells a missing attribute from an empty one.
        std::string value = "unset";
        EXPECT_EQ(LevelAttributes::readStringAttribute(c.timed, element, "entitydef", value), c.result) << c.attributes;
        EXPECT_EQ(value, c.value) << c.attributes;
    }
    // The timed name is the plain one with "ta" appended.
    EXPECT_EQ(LevelAttributes::timedAttributeName("speed"), "speedta");
}
