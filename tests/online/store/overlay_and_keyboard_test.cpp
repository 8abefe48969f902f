// The client's overlay, which pauses play, and its floating gamepad keyboard.
#include "tests/online/store/store_fixture.h"

namespace {

// Checks that the overlay and keyboard flags follow the client. Events are posted to the fake's
// queue and reach the wrapper at the next update(), so a flag read before that still has its old
// value. Showing the keyboard takes no pump: the client's direct reply sets the flag, and a later
// dismissal event clears it.
class OverlayAndKeyboardTest : public StoreTest {};

TEST_F(OverlayAndKeyboardTest, TheOverlayFlagFollowsTheClient)
{
    start();
    EXPECT_FALSE(steam->isOverlayActive());
    fakestore::postOverlayActivated(true);
    EXPECT_FALSE(steam->isOverlayActive()) << "events wait for the pump";
    steam->update();
    EXPECT_TRUE(steam->isOverlayActive());
    fakestore::postOverlayActivated(false);
    steam->update();
    EXPECT_FALSE(steam->isOverlayActive());
}

TEST_F(OverlayAndKeyboardTest, TheKeyboardIsAskedForOnlyOnAHandheldAndOnlyOnce)
{
    struct Case {
        const char* what;
        bool onSteamDeck;
        bool keyboardShows;
        // Requests made by two showTextInput calls. A refusal leaves the flag off, so the second
        // call asks again (2); a shown keyboard stops it (1).
        int asked;
        bool shown;
    };
    const Case cases[] = {
        {"not a handheld", false, true, 0, false},
        {"the client refuses", true, false, 2, false},
        {"shown", true, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakestore::knobs().onSteamDeck = c.onSteamDeck;
        fakestore::knobs().keyboardShows = c.keyboardShows;
        fakestore::clearJournal();
        // Makes a new wrapper, so a keyboard shown in one case does not carry over to the next.
        start();
        steam->showTextInput(10, 20, 300, 40);
        steam->showTextInput(10, 20, 300, 40);
        EXPECT_EQ(fakestore::calls("ShowFloatingGamepadTextInput").size(), static_cast<std::size_t>(c.asked));
        EXPECT_EQ(steam->isTextInputShown(), c.shown);
        SteamAPI_Shutdown();
    }
    // The journal is cleared at the start of each case, so this sees the last one only.
    EXPECT_EQ(argumentsOf("ShowFloatingGamepadTextInput"), Names{"0 10 20 300 40"});
}

TEST_F(OverlayAndKeyboardTest, ADismissedKeyboardCanBeAskedForAgain)
{
    fakestore::knobs().onSteamDeck = true;
    start();
    steam->showTextInput(1, 2, 3, 4);
    ASSERT_TRUE(steam->isTextInputShown());
    fakestore::postTextInputDismissed();
    steam->update();
    EXPECT_FALSE(steam->isTextInputShown());
    steam->showTextInput(1, 2, 3, 4);
    EXPECT_EQ(fakestore::calls("ShowFloatingGamepadTextInput").size(), 2u);
}

} // namespace
