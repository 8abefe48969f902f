// The typed cheat codes: which keystrokes reach the buffer and when a code acts. No
// screen exists here, so the codes show only in the cheats' own flags and buffer.
#include "framework/ui/event.h"
#include "gameplay/settings/cheats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Equals an untouched buffer, or one just emptied by a code. A typed space is dropped, so a space
// in the buffer can only be filler.
const std::string blanks(Cheats::typedLength, ' ');

// The buffer and the flags live in the single Cheats instance, so calls to type within one test
// build on each other. Destroying the instance after each test keeps letters and unlocks out of
// the next.
class TypedCodesTest : public testing::Test {
protected:
    void TearDown() override { Cheats::destroy(); }

    static OGUI::Event eventOf(OGUI::EventType type, char character)
    {
        OGUI::Event event(nullptr);
        event.type = type;
        event.character = character;
        return event;
    }

    // Sends the text one keystroke at a time without clearing the buffer first, so "chea" followed
    // by "ts" completes "cheats". The pointer is good until Cheats::destroy().
    static Cheats* type(const std::string& text, OGUI::EventType kind = OGUI::EventCharacter)
    {
        Cheats* cheats = Cheats::instance();
        for (char character : text)
            cheats->onKeyEvent(eventOf(kind, character));
        return cheats;
    }
};

TEST_F(TypedCodesTest, CodesActWhereverTheyAppearInTheLastEightCharacters)
{
    struct Case {
        const char* typed;
        bool unlocked;
    };
    // In "mylevelsrock" the word is complete at the eighth key, when the buffer holds "mylevels",
    // so the letters after it come too late to matter.
    const Case cases[] = {
        {"levels", true},       {"lev els", true}, // blanks never reach the buffer
        {"lev\tel\bs", true},                      // nor do control characters
        {"mylevelsrock", true}, {"LEVELS", false},
        {"Levels", false},      {"leve{ls", true}, // '{' lies past 'z' and is dropped
        {"leve_ls", false},                        // '_' lies inside the range and breaks the word
        {"level", false},       {"lev", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(type(c.typed)->areAllLevelsUnlocked(), c.unlocked);
        // The unlock and any unfinished letters belong to the instance, so without this a row that
        // unlocks would spoil the rows after it that expect false.
        Cheats::destroy();
    }
}

TEST_F(TypedCodesTest, TheBufferKeepsTheLastEightAcceptedCharacters)
{
    EXPECT_EQ(Cheats::instance()->getTyped(), blanks);
    EXPECT_EQ(type("0123")->getTyped(), "    0123") << "'0' is the first character taken";
    // Nine characters have now been accepted, one more than fits, so the oldest, '0', has dropped
    // off the left.
    EXPECT_EQ(type("abcdz")->getTyped(), "123abcdz") << "'z' is the last";
    // '/' comes just before '0' and '{' just after 'z', so both edges of the range are tried.
    EXPECT_EQ(type("/{ ~\n")->getTyped(), "123abcdz") << "characters outside '0'..'z' leave it alone";
    // Six capitals push out "123abc" and leave the last two letters, "dz", in front.
    EXPECT_EQ(type("BIGGER")->getTyped(), "dzBIGGER") << "capitals are kept, but match nothing";
}

TEST_F(TypedCodesTest, ACodeEmptiesTheBufferEvenWhenItFindsNothingToActOn)
{
    // No play screen, so no player grows; the code is still used up.
    Cheats* cheats = type("big ger");
    EXPECT_EQ(cheats->getTyped(), blanks);
    EXPECT_TRUE(cheats->progressCanBeSaved()) << "without a player nothing was cheated";

    // This code is eight letters long and fills the whole buffer, so it must match with no filler
    // left.
    EXPECT_EQ(type("increase")->getTyped(), blanks);
    EXPECT_TRUE(cheats->progressCanBeSaved());
}

TEST_F(TypedCodesTest, ACodeActsOnceAndNotAgainOnTheNextKeystrokes)
{
    Cheats* cheats = type("chea");
    EXPECT_FALSE(cheats->areAllCheatsUnlocked());
    type("ts");
    EXPECT_TRUE(cheats->areAllCheatsUnlocked());

    type("timer");
    cheats->clearCheated();
    // "timerxy" is seven characters, so a buffer that was not emptied would still hold the whole
    // code after both keys.
    type("xy");
    EXPECT_TRUE(cheats->progressCanBeSaved()) << "a code left in the buffer would cheat on every key";
}

TEST_F(TypedCodesTest, TheTimerCodeCheatsEvenWithoutALevel)
{
    Cheats* cheats = type("timer");
    EXPECT_FALSE(cheats->progressCanBeSaved());
    cheats->clearCheated();
    EXPECT_TRUE(cheats->progressCanBeSaved()) << "the next level starts clean";
}

TEST_F(TypedCodesTest, OnlyCharacterEventsAreRead)
{
    for (OGUI::EventType kind :
         {OGUI::EventNone, OGUI::EventKeyDown, OGUI::EventKeyUp, OGUI::EventButtonDown, OGUI::EventMouseMove}) {
        SCOPED_TRACE(kind);
        // The same word unlocks the levels when sent as character events, so only the event type
        // can make the difference here.
        Cheats* cheats = type("levels", kind);
        EXPECT_FALSE(cheats->areAllLevelsUnlocked());
        EXPECT_EQ(cheats->getTyped(), blanks);
    }
}

TEST_F(TypedCodesTest, CodesThatOnlyReachScreensChangeNoFlag)
{
    for (const char* code : {"writexml", "version"}) {
        SCOPED_TRACE(code);
        Cheats* cheats = type(code);
        // Blanks show that the code was recognised, since an unknown word would have stayed in the
        // buffer.
        EXPECT_EQ(cheats->getTyped(), blanks);
        EXPECT_FALSE(cheats->areAllLevelsUnlocked());
        EXPECT_FALSE(cheats->areAllCheatsUnlocked());
        EXPECT_TRUE(cheats->progressCanBeSaved());
    }
}

} // namespace
