/*
 * These tests run the main menu against the real screens its buttons open. The layout tests build
 * the menu at four screen sizes and compare buttons, picture, frame and version label with
 * hand-worked positions. The others click a button, step until the screen it opens has settled,
 * then check which windows are up and which one holds the keyboard. What a click does depends on
 * the active player: without one the game buttons open the name entry, with one they open their
 * own screen. A loop that opens several screens must bring the menu back to rest before the next
 * click.
 */
#include "backend/engine_key.h"
#include "framework/data/string_table.h"
#include "framework/ui/event.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/settings/cheats.h"
#include "tests/screens/start/main_menu_fixture.h"

#include <functional>
#include <ostream>

namespace {

using ButtonOf = std::function<OGUI::Window*(const MainMenu&)>;

// The tables name buttons through functions because the menu is only built in set-up; each
// function is called on it at the moment of the click.
const ButtonOf kPlay = [](const MainMenu& m) -> OGUI::Window* { return m.getPlayButton(); };
const ButtonOf kCasual = [](const MainMenu& m) -> OGUI::Window* { return m.getCasualButton(); };
const ButtonOf kEndurance = [](const MainMenu& m) -> OGUI::Window* { return m.getEnduranceButton(); };
const ButtonOf kOptions = [](const MainMenu& m) -> OGUI::Window* { return m.getOptionsButton(); };

// Each character reaches the typed codes as the game's event hook hands it on.
void typeCode(const std::string& code)
{
    // One event serves the whole code, with only its character changing. It goes straight to the
    // cheats object, so no window needs the keyboard for the code to count.
    OGUI::Event event(nullptr);
    event.type = OGUI::EventCharacter;
    for (char character : code) {
        event.character = character;
        Cheats::instance()->onKeyEvent(event);
    }
}

// Holds the menu's place both as expected in the table and as measured in the test.
struct Rect {
    int left, top, width, height;
};

// What one screen size should give. Button centres and tops count from the menu's corner, while
// the menu's own place and the picture's left edge count from the screen's.
struct LayoutCase {
    const char* what;
    int screenWidth, screenHeight;
    Rect menu;
    bool framed;
    bool textPlayButton;
    // Play, casual, endurance, options: centre across and top, from the menu's corner.
    int centres[4];
    int tops[4];
    int pictureLeft; // from the screen's edge
    bool pictureStretched;
};

// A menu smaller than the screen is centred: at 1280 x 720 the 800 x 600 layout starts at (1280 -
// 800) / 2 = 240 and (720 - 600) / 2 = 60. The picture can be wider than the menu and then starts
// left of it: at 800 wide, (800 - 1067) / 2 gives -133 once the half is cut off.
const LayoutCase kLayouts[] = {
    {"small screen", 800, 600, {0, 0, 800, 600}, false, true, {275, 525, 275, 525}, {280, 280, 380, 380}, -133, true},
    {"small layout on a wider display",
     1280,
     720,
     {240, 60, 800, 600},
     true,
     true,
     {275, 525, 275, 525},
     {280, 280, 380, 380},
     240 - 133,
     true},
    {"1024 x 768", 1024, 768, {0, 0, 1024, 768}, false, false, {512, 512, 512, 512}, {334, 474, 568, 662}, -171, false},
    {"larger than the menu",
     1920,
     1080,
     {277, 156, 1366, 768},
     true,
     false,
     {683, 683, 683, 683},
     {334, 474, 568, 662},
     277,
     false},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LayoutCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.what;
}

class MainMenuLayoutTest : public MainMenuScreens, public testing::WithParamInterface<LayoutCase> {
protected:
    // Replaces the inherited set-up instead of calling it, because the screen must already have
    // the size of the case when the menus are added to it.
    void SetUp() override
    {
        startAt(GetParam().screenWidth, GetParam().screenHeight);
        addScreens();
    }
};

TEST_P(MainMenuLayoutTest, ButtonsPictureAndFrameFollowTheScreen)
{
    const LayoutCase& c = GetParam();
    const Rect menuRect{menu->getScreenLeft(), menu->getScreenTop(), menu->getWidth(), menu->getHeight()};
    EXPECT_EQ(menuRect.left, c.menu.left);
    EXPECT_EQ(menuRect.top, c.menu.top);
    EXPECT_EQ(menuRect.width, c.menu.width);
    EXPECT_EQ(menuRect.height, c.menu.height);

    const OGUI::Window* buttons[] = {menu->getPlayButton(), menu->getCasualButton(), menu->getEnduranceButton(),
                                     menu->getOptionsButton()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Taken back to the menu's corner: at 1280 x 720 a centre at 515 on the screen is 515 -
        // 240 = 275. Halving an odd sum drops half a pixel, hence the tolerance of 1 below.
        const int centre = (buttons[i]->getScreenLeft() + buttons[i]->getScreenRight()) / 2 - menuRect.left;
        EXPECT_NEAR(centre, c.centres[i], 1);
        EXPECT_EQ(buttons[i]->getScreenTop() - menuRect.top, c.tops[i]);
    }
    // Both casts are checked, so the button has to be of the expected kind and not of the other.
    auto* textPlay = dynamic_cast<OGUI::TextButton*>(menu->getPlayButton());
    EXPECT_EQ(textPlay != nullptr, c.textPlayButton);
    EXPECT_EQ(dynamic_cast<OGUI::GraphicButton*>(menu->getPlayButton()) != nullptr, !c.textPlayButton);
    if (textPlay) {
        EXPECT_EQ(textPlay->getText(), "Play");
    }

    const MainMenu::PicturePlacement picture = menu->getPicturePlacement();
    EXPECT_EQ(picture.left, c.pictureLeft);
    EXPECT_EQ(picture.top, c.menu.top);
    EXPECT_EQ(picture.stretched, c.pictureStretched);
    if (c.pictureStretched) {
        EXPECT_EQ(picture.width, 1067);
        EXPECT_EQ(picture.height, 600);
    }

    OGUI::FancyWindow* frame = menu->getBackdrop();
    // A frame is expected just where the screen is larger than the menu. It reaches one border
    // width past each edge, so its size grows by two.
    ASSERT_EQ(frame != nullptr, c.framed);
    if (frame) {
        EXPECT_EQ(frame->getScreenLeft(), menuRect.left - OGUI::FancyWindow::Border);
        EXPECT_EQ(frame->getScreenTop(), menuRect.top - OGUI::FancyWindow::Border);
        EXPECT_EQ(frame->getWidth(), menuRect.width + 2 * OGUI::FancyWindow::Border);
        EXPECT_EQ(frame->getHeight(), menuRect.height + 2 * OGUI::FancyWindow::Border);
    }

    const OGUI::Window* exitButton = menu->getExitButton();
    EXPECT_EQ(exitButton->getScreenLeft() - menuRect.left, 10);
    EXPECT_EQ(exitButton->getScreenBottom(), menu->getScreenBottom());

    // The cheats object is shared, so this also fails if a code typed by an earlier case in the
    // same process is still in force.
    EXPECT_FALSE(menu->getVersionLabel()->isVisible());
    typeCode("version");
    step();
    const OGUI::Label* version = menu->getVersionLabel();
    EXPECT_TRUE(version->isVisible());
    EXPECT_EQ(version->getText(), "Version: Full 1, 4, 1, 0 OpenGL ");
    EXPECT_EQ(version->getScreenLeft() - menuRect.left, 70);
    EXPECT_EQ(version->getScreenTop() - menuRect.top, 300);
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuLayoutTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             // The suffix, such as 1024x768, must be unique within the suite and
                             // free of spaces, so two cases of one screen size would clash.
                             return std::to_string(info.param.screenWidth) + "x" +
                                    std::to_string(info.param.screenHeight);
                         });

using MainMenuTest = MainMenuScreens;

TEST_F(MainMenuTest, WithoutAPlayerTheGameButtonsAskForANameFirst)
{
    ASSERT_FALSE(PlayerProfiles::instance()->hasActive());
    struct Case {
        const char* what;
        ButtonOf button;
        int purpose;
    };
    const Case cases[] = {
        {"Play", kPlay, EnterNameWindow::ForTimedGame},
        {"casual", kCasual, EnterNameWindow::ForCasualGame},
        {"endurance", kEndurance, EnterNameWindow::ForEndurance},
        {"options", kOptions, EnterNameWindow::ForOptions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stale text, so that the empty field checked below shows that opening the dialog cleared
        // it.
        nameEntry->setText("left over");
        click(c.button(*menu));
        ASSERT_TRUE(stepUntil([this] { return settled(nameEntry); }));
        EXPECT_EQ(nameEntry->getNextScreenMode(), c.purpose);
        EXPECT_EQ(nameEntry->getText(), "");
        EXPECT_TRUE(nameEntry->keepsFocus());
        EXPECT_EQ(screensUp(), std::vector<std::string>{"enternamewindow"});
        EXPECT_TRUE(settled(menu)) << "the menu stays under the dialog";
        EXPECT_FALSE(menu->keepsFocus());

        nameEntry->cancel();
        // Wait until the dialog is fully gone: a click made while it is still closing is dropped,
        // and the next case would never open it.
        ASSERT_TRUE(stepUntil([this] { return !nameEntry->isVisible() && !nameEntry->getTransition(); }));
        EXPECT_TRUE(menu->keepsFocus());
    }
}

TEST_F(MainMenuTest, WithAPlayerEachButtonOpensItsScreen)
{
    makePlayer("Alice");
    // The menu shows its change player button only at an update after a player became active, and
    // the last case clicks it.
    step();
    struct Case {
        const char* what;
        ButtonOf button;
        OGUI::Window* opens;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Play", kPlay, levelSelect,
         [this] {
             EXPECT_EQ(levelSelect->getMode(), 1);
             EXPECT_EQ(levelSelect->getSelected(), 0) << "the first level not yet completed glows";
         }},
        {"casual", kCasual, levelSelect,
         [this] {
             EXPECT_EQ(levelSelect->getMode(), 0);
             EXPECT_EQ(levelSelect->getSelected(), 0);
         }},
        {"endurance", kEndurance, endurance, [] {}},
        {"options", kOptions, options, [this] { EXPECT_EQ(options->getReturnMode(), OptionsWindow::ToMainMenu); }},
        {"change player", [](const MainMenu& m) -> OGUI::Window* { return m.getChangePlayerButton(); }, changePlayer,
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Values that no case expects, set anew each time. Play and casual share the level select,
        // so without the reset a mode left by one could pass for the work of the other.
        options->setReturnMode(OptionsWindow::ToPauseMenu);
        levelSelect->setMode(-1);
        click(c.button(*menu));
        // The new screen arriving and the menu leaving are separate transitions, so both must end
        // before the state is checked.
        ASSERT_TRUE(stepUntil([&] { return settled(c.opens) && !menu->isVisible(); }));
        EXPECT_EQ(screensUp(), std::vector<std::string>{c.opens->getName()});
        EXPECT_TRUE(c.opens->keepsFocus());
        EXPECT_FALSE(menu->keepsFocus());
        c.check();
        backToMenu(c.opens);
    }
}

TEST_F(MainMenuTest, AClickWhileTheNameEntryIsStillMovingIsDropped)
{
    click(menu->getPlayButton());
    ASSERT_TRUE(stepUntil([this] { return settled(nameEntry); }));
    nameEntry->cancel();
    // The closing dialog takes no clicks, so this one reaches the menu, which drops it.
    click(menu->getCasualButton());
    ASSERT_TRUE(stepUntil([this] { return !nameEntry->isVisible() && !nameEntry->getTransition(); }));
    // Still the purpose that Play set. Had the casual click been accepted, this would be
    // ForCasualGame.
    EXPECT_EQ(nameEntry->getNextScreenMode(), EnterNameWindow::ForTimedGame);
    EXPECT_TRUE(screensUp().empty());
    EXPECT_TRUE(menu->keepsFocus());

    // The same click works once the dialog is at rest, so the earlier one was dropped because of
    // its timing.
    click(menu->getCasualButton());
    ASSERT_TRUE(stepUntil([this] { return settled(nameEntry); }));
    EXPECT_EQ(nameEntry->getNextScreenMode(), EnterNameWindow::ForCasualGame);
}

TEST_F(MainMenuTest, EscapeDoesNothing)
{
    makePlayer("Alice");
    pressKey(KeyEscape);
    // Time for a wrongly started transition to show; screensUp also counts windows that are still
    // on their way.
    stepFor(0.5);
    EXPECT_TRUE(screensUp().empty());
    EXPECT_TRUE(settled(menu));
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_FALSE(window->isQuitRequested());
}

TEST_F(MainMenuTest, TheWelcomeFollowsTheActivePlayer)
{
    const OGUI::Label* welcome = menu->getWelcomeLabel();
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_FALSE(menu->getChangePlayerButton()->isVisible());

    makePlayer("Alice");
    step();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(menu->getChangePlayerButton()->isVisible());
    EXPECT_EQ(welcome->getText(), StringTable::instance()->get("profilewelcome", "Alice"));

    makePlayer("Bob");
    step();
    EXPECT_EQ(welcome->getText(), StringTable::instance()->get("profilewelcome", "Bob"));

    // Alice's profile still exists at this point, so the checks below also show that no other
    // player is chosen in Bob's place.
    deletePlayer("Bob");
    step();
    EXPECT_FALSE(welcome->isVisible()) << "no player is active after the active one went";
    EXPECT_FALSE(menu->getChangePlayerButton()->isVisible());
}

// A button that has nowhere to go leaves the player on the menu.
TEST_F(MainMenuTest, AMissingScreenLeavesTheMenuAsItWas)
{
    // Needed to reach the level select at all: without a player, Play would open the name entry
    // instead.
    makePlayer("Alice");
    GuiManager::instance()->getRoot()->removeChild(levelSelect);
    click(menu->getPlayButton());
    stepFor(0.6);
    EXPECT_TRUE(settled(menu));
    EXPECT_TRUE(menu->keepsFocus());
    // Put back before tear-down, so the window tree again holds what set-up added. The checks
    // above do not end the test when they fail, so this line is still reached.
    GuiManager::instance()->addWindow(levelSelect);
}

} // namespace
