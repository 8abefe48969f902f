// Names and numbers as every record file reads them.
#include "gameplay/records/record_values.h"

#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecordValues, NamesLoseControlCharactersAndAreCutAtACharacterStart)
{
    // 63 bytes leave room for one more. Adding a two-byte character makes 65, and a cut at 64
    // would keep half of it, so the result falls back to 63.
    const std::string sixtyThree(63, 'a');
    struct Case {
        std::string name;
        std::string clean;
    };
    // C1 controls are the pairs c2 80 to c2 9f, so cleaning cannot judge by the first byte: c2 a0
    // and c2 a9 start the same way and must stay. The literal is split after \xa0 because the "A"
    // of "Ann" would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"", ""},
        {"A\tn\nn\r\x7f", "Ann"},
        {"A\xc2\x85n\xc2\x9fn", "Ann"}, // C1 controls
        {"\xc2\xa0"
         "Ann\xc2\xa9",
         "\xc2\xa0"
         "Ann\xc2\xa9"}, // the characters after them stay
        {std::string(64, 'b'), std::string(64, 'b')},
        {std::string(65, 'b'), std::string(64, 'b')},
        // A two-byte character across the cut goes whole.
        {sixtyThree + "\xc3\xa9" + "z", sixtyThree},
        {sixtyThree + "e\xc3\xa9", sixtyThree + "e"},
        // Four-byte characters: 16 fit exactly, the 17th does not.
        {[] {
             std::string s;
             for (int i = 0; i < 17; ++i)
                 s += "\xf0\x9f\x98\x80";
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 16; ++i)
                 s += "\xf0\x9f\x98\x80";
             return s;
         }()},
        // Controls go before the cut is made.
        {std::string(10, '\x01') + std::string(64, 'c'), std::string(64, 'c')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(records::cleanName(c.name), c.clean);
        // Cleaning a clean name must change nothing, or a name would differ after being saved and
        // read again.
        EXPECT_EQ(records::cleanName(c.clean), c.clean);
    }
}

TEST(RecordValues, NumbersFromAFileAreKeptInTheirRange)
{
    // One flag covers both reads. For 2147483647 the count is cut to its maximum while the play
    // time is kept, and for 1e12 the count reads as 1 while the play time is cut. An absent
    // attribute gives zero without a message.
    struct Case {
        const char* value;
        int count;
        double playTime;
        bool logged;
    };
    const Case cases[] = {
        {"\"12\"", 12, 12.0, false},
        {"\"-3\"", 0, 0.0, true},
        {"\"2147483647\"", records::maxCount, 2147483647.0, true},
        {"\"1e12\"", 1, records::maxPlayTime, true},
        {"\"many\"", 0, 0.0, true},
        {nullptr, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        XmlDocument document;
        // The values carry their own quotes, so a null pointer can stand for an element with no
        // attribute. The log capture starts after parsing and therefore sees what the two reads
        // report.
        document.parse(c.value ? std::string("<r n=") + c.value + "/>" : std::string("<r/>"));
        LogCapture log;
        EXPECT_EQ(records::readCount(document.rootElement(), "n", "f.xml"), c.count);
        EXPECT_DOUBLE_EQ(records::readPlayTime(document.rootElement(), "n", "f.xml"), c.playTime);
        EXPECT_EQ(!log.lines().empty(), c.logged);
    }
}

// Times come in hundredths of a second: 6001 is 60.01 seconds and gives 61, and a single hundredth
// already counts as 1. The value for "no time" must turn into its counterpart in seconds.
TEST(RecordValues, SecondsAreRoundedUp)
{
    EXPECT_EQ(records::secondsRoundedUp(6000), 60);
    EXPECT_EQ(records::secondsRoundedUp(6001), 61);
    EXPECT_EQ(records::secondsRoundedUp(6543), 66);
    EXPECT_EQ(records::secondsRoundedUp(1), 1);
    EXPECT_EQ(records::secondsRoundedUp(records::noTimeCs), records::noTimeSeconds);
}

} // namespace
