// The endurance menu over the game's real services: which modes a player's results
// open, the unlock code, the menu's own play-level panel in the endurance mode, and
// the way back to the main menu.
#include "framework/ui/event.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/profile_changes.h"
#include "gameplay/settings/cheats.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/play_level_window.h"
#include "screens/results/back_to_menus.h"
#include "screens/screen_names.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace {

using Mode = EnduranceMode;

// The tables of expected flags and openModes() follow this order, so index i means the same mode
// in all of them.
constexpr std::array<Mode, 3> kModes = {Mode::Amoeba, Mode::Ocean, Mode::Space};
// The time is in hundredths of a second: 12345 is 123.45 seconds, shown as 2:03.45.
constexpr int kWinTime = 12345;
constexpr const char* kWinTimeText = "2:03.45";
// transitionIs compares durations exactly, so these must be the same doubles the screens use.
constexpr double kPanelSeconds = 0.2;
constexpr double kScreenSeconds = 0.5;

const char* fileOf(Mode mode)
{
    return enduranceMode(mode).levelFile;
}

// Sets up the windows the menu works with and a player without results. The main menu is a plain
// window carrying the right name, since the way back needs only that name. The pointers are filled
// in SetUp, and each test gets a fresh fixture.
class EnduranceMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked
        // before anything is built on top of it.
        if (HasFatalFailure())
            return;
        game = add<GameWindow>();
        mainMenu = add<OGUI::Window>();
        mainMenu->setName(screen_names::kMainMenu);
        menu = add<EnduranceMenu>();
        panel = menu->getPlayLevelPanel();
        usePlayer("Tester");
    }

    // The player has to be created before being chosen. Later tests go back to an existing one
    // with choosePlayer alone.
    static void usePlayer(const std::string& name)
    {
        createPlayer(name);
        choosePlayer(name);
    }

    // Writes the result straight into the active player's progress without playing. The menu shows
    // it only after its next refresh.
    static void win(Mode mode, GameMode gameMode = GameMode::Endurance)
    {
        LevelProgress::instance()->recordResult(gameMode, fileOf(mode), true, kWinTime);
    }

    // As the main menu opens it: refreshed, then up and holding the keyboard.
    void openMenu()
    {
        // Refreshing comes first because wins recorded before are not on the menu yet. Clearing
        // the transition drops one left from an earlier closing, so the menu is at rest when the
        // test goes on.
        menu->refresh();
        menu->setTransition(nullptr);
        showNow(menu);
        step();
    }

    std::vector<bool> openModes() const
    {
        std::vector<bool> open;
        for (Mode mode : kModes)
            open.push_back(menu->isOpen(mode));
        return open;
    }

    // A locked mode's picture takes no click and its labels are half transparent.
    void expectLooksOf(Mode mode, bool open) const
    {
        // Both labels and the button are checked together, so a mode cannot look locked and still
        // take clicks.
        const double alpha = open ? 1.0 : EnduranceMenu::kLockedAlpha;
        EXPECT_DOUBLE_EQ(menu->getTitleLabel(mode)->getAlpha(), alpha);
        EXPECT_DOUBLE_EQ(menu->getStatusLabel(mode)->getAlpha(), alpha);
        // Compares two truth values, so it fails for an open mode that is disabled as well as for
        // a locked one that is not.
        EXPECT_EQ(menu->getModeButton(mode)->getState() == OGUI::Button::Disabled, !open);
    }

    // The mode's picture clicked; the panel comes up and settles.
    void openPanelOf(Mode mode)
    {
        // Needs an open mode, as a locked one leaves the panel hidden. A failed ASSERT here leaves
        // only this helper, and the calling test runs on.
        click(menu->getModeButton(mode));
        ASSERT_TRUE(panel->isVisible());
        ASSERT_TRUE(stepUntil([this] { return settled(panel); }));
    }

    static bool transitionIs(const OGUI::Window* w, int type, double seconds)
    {
        // A window at rest has no transition, which counts as no match instead of being
        // dereferenced.
        const OGUI::Transition* t = w->getTransition();
        return t && t->getType() == type && t->getDuration() == seconds;
    }

    // Characters as the cheats hear them from any screen.
    static void typeCode(const std::string& code)
    {
        // Each character is an event of its own, handed straight to the cheats, so it does not
        // matter which window holds the keyboard.
        for (char c : code) {
            OGUI::Event event(nullptr);
            event.type = OGUI::EventCharacter;
            event.character = c;
            Cheats::instance()->onKeyEvent(event);
        }
    }

    // Front to back, as the root holds its children.
    static bool inFrontOf(const OGUI::Window* front, const OGUI::Window* back)
    {
        // The root lists the front window first, so a smaller position is nearer the player. Both
        // windows must be children of the root: a missing front one gives false, but a missing
        // back one would give true.
        const auto& all = GuiManager::instance()->getRoot()->children();
        return std::find(all.begin(), all.end(), front) < std::find(all.begin(), all.end(), back);
    }

    GameWindow* game = nullptr;
    OGUI::Window* mainMenu = nullptr;
    EnduranceMenu* menu = nullptr;
    PlayLevelWindow* panel = nullptr;
};

TEST_F(EnduranceMenuTest, EachPlayersResultsOpenTheModes)
{
    // The columns for open and complete differ on purpose. A win opens the mode after it and those
    // before it, so Ocean alone opens all three but completes only itself. The first mode is open
    // without a win, and wins in the timed game open nothing.
    struct Case {
        const char* name;
        std::vector<Mode> won;
        GameMode wonIn;
        std::vector<bool> open;
        std::vector<bool> complete;
    };
    const Case cases[] = {
        {"new player", {}, GameMode::Endurance, {true, false, false}, {false, false, false}},
        {"amoeba", {Mode::Amoeba}, GameMode::Endurance, {true, true, false}, {true, false, false}},
        {"ocean only", {Mode::Ocean}, GameMode::Endurance, {true, true, true}, {false, true, false}},
        {"space only", {Mode::Space}, GameMode::Endurance, {true, true, true}, {false, false, true}},
        {"all", {Mode::Amoeba, Mode::Ocean, Mode::Space}, GameMode::Endurance, {true, true, true}, {true, true, true}},
        {"won in the timed game",
         {Mode::Amoeba, Mode::Ocean},
         GameMode::Timed,
         {true, false, false},
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A player of its own for each case keeps the wins of earlier cases out.
        usePlayer(c.name);
        for (Mode mode : c.won)
            win(mode, c.wonIn);
        openMenu();
        EXPECT_EQ(openModes(), c.open);
        for (std::size_t i = 0; i < kModes.size(); ++i) {
            expectLooksOf(kModes[i], c.open[i]);
            EXPECT_EQ(menu->isComplete(kModes[i]), c.complete[i]);
            EXPECT_EQ(menu->getStatusLabel(kModes[i])->getText(), text(c.complete[i] ? "complete" : "incomplete"));
        }
    }
}

TEST_F(EnduranceMenuTest, ALockedModeTakesNoClick)
{
    openMenu();
    // Amoeba is left out because it is open even to a player without wins.
    for (Mode mode : {Mode::Ocean, Mode::Space}) {
        click(menu->getModeButton(mode));
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(EnduranceMenuTest, TheLocksFollowTheActivePlayer)
{
    win(Mode::Amoeba);
    win(Mode::Ocean);
    openMenu();
    EXPECT_EQ(openModes(), (std::vector<bool>{true, true, true}));

    // A new player has no wins, so only the first mode stays open after the refresh.
    usePlayer("Newcomer");
    menu->refresh();
    EXPECT_EQ(openModes(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(menu->isComplete(Mode::Amoeba));

    // Tester already exists and is only chosen again; the wins recorded before the switch must
    // still be there.
    choosePlayer("Tester");
    menu->refresh();
    EXPECT_EQ(openModes(), (std::vector<bool>{true, true, true}));
}

TEST_F(EnduranceMenuTest, TheLevelsCodeOpensEveryModeForEveryPlayer)
{
    openMenu();
    // Counted after openMenu, which refreshes too, so the one extra refresh can come only from the
    // code. The test does not call refresh before checking the modes.
    const int refreshes = menu->getRefreshCount();
    typeCode("levels");
    EXPECT_EQ(menu->getRefreshCount(), refreshes + 1) << "the code refreshes the menu itself";
    EXPECT_EQ(openModes(), (std::vector<bool>{true, true, true}));
    for (Mode mode : kModes) {
        expectLooksOf(mode, true);
        EXPECT_FALSE(menu->isComplete(mode)) << "nothing counts as won";
    }

    // The code is not typed again here: it holds for a player created after it was entered.
    usePlayer("Newcomer");
    menu->refresh();
    EXPECT_EQ(openModes(), (std::vector<bool>{true, true, true}));
}

TEST_F(EnduranceMenuTest, EachModeOpensThePanelInTheEnduranceModeWithItsLevel)
{
    // One win in Ocean makes all three modes clickable, yet gives only Ocean a best time. The
    // other two must show the placeholder.
    win(Mode::Ocean);
    openMenu();
    struct Case {
        Mode mode;
        const char* title;
        const char* bestTime;
    };
    const Case cases[] = {
        {Mode::Amoeba, "AMOEBA ENDURANCE", PlayLevelWindow::kNoTime},
        {Mode::Ocean, "OCEAN ENDURANCE", kWinTimeText},
        {Mode::Space, "SPACE ENDURANCE", PlayLevelWindow::kNoTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        click(menu->getModeButton(c.mode));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->keepsFocus());
        // Checked right after the click, while the fade is still running; once the panel has
        // settled there would be no transition to compare.
        EXPECT_TRUE(transitionIs(panel, OGUI::TransitionType::AlphaIn, kPanelSeconds));
        EXPECT_EQ(panel->getMode(), static_cast<int>(GameMode::Endurance));
        EXPECT_EQ(panel->getLevelFile(), fileOf(c.mode));
        EXPECT_EQ(panel->getTitle(), c.title);
        EXPECT_EQ(panel->getBestTimeText(), c.bestTime);
        EXPECT_EQ(panel->getHeight(), PlayLevelWindow::kEnduranceHeight);
        // The panel settles, closes and is gone before the next case, so the next click starts
        // from a hidden panel and a new fade.
        ASSERT_TRUE(stepUntil([this] { return settled(panel); }));
        panel->close();
        ASSERT_TRUE(stepUntil([this] { return !panel->isVisible(); }));
    }
}

TEST_F(EnduranceMenuTest, APressOutsideThePanelClosesItAndOneInsideDoesNot)
{
    win(Mode::Amoeba);
    openMenu();
    // A plain click instead of openPanelOf, which would wait until the panel has settled. The
    // first press beside it has to come during the fade.
    click(menu->getModeButton(Mode::Amoeba));
    // Still fading in: a press beside it leaves it be.
    clickAt(5, 5);
    EXPECT_TRUE(transitionIs(panel, OGUI::TransitionType::AlphaIn, kPanelSeconds));
    ASSERT_TRUE(stepUntil([this] { return settled(panel); }));

    // This point lies inside the panel, so the press must leave it settled.
    clickAt(panel->getScreenLeft() + 20, panel->getScreenTop() + 40);
    EXPECT_TRUE(settled(panel));

    // Beside the panel, off the menu as well.
    moveTo(5, 5);
    // Only the press is sent, and the button is released after the checks. Closing therefore has
    // to start on the press, not on the release.
    button(true, 5, 5);
    EXPECT_TRUE(transitionIs(panel, OGUI::TransitionType::AlphaOut, kPanelSeconds));
    EXPECT_FALSE(panel->keepsFocus());
    button(false, 5, 5);
    EXPECT_TRUE(stepUntil([this] { return !panel->isVisible(); }));
}

TEST_F(EnduranceMenuTest, PlayWithoutTheLevelFileLeavesThePlayerOnThePanel)
{
    // No level is written into this folder, so loading it must fail.
    game->setLevelsFolder(testFolder());
    openMenu();
    openPanelOf(Mode::Amoeba);
    // Starts before the click so that the message about the missing file is caught.
    LogCapture log;
    click(panel->getPlayButton());
    EXPECT_TRUE(settled(panel));
    EXPECT_EQ(panel->getNotice(), text("playfailed"));
    // A failed start must not have begun to leave: the menu is still at rest and keeps the
    // keyboard along with the panel's notice.
    EXPECT_TRUE(settled(menu));
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_FALSE(game->isLevelLoaded());
    EXPECT_TRUE(log.contains("amoebaendurance.xml"));
}

// The player wins an endurance level and comes back: the next mode has opened and the
// panel is gone.
TEST_F(EnduranceMenuTest, PlayStartsTheLevelAndAWinOpensTheNextModeOnTheWayBack)
{
    game->setLevelsFolder(testFolder());
    // The smallest level needed here, under the name the mode asks for and in the folder the game
    // was just given.
    writeText(testFolder() + fileOf(Mode::Amoeba), R"(<level width="1000" height="600"><goo/></level>)");
    openMenu();
    openPanelOf(Mode::Amoeba);
    click(panel->getPlayButton());
    ASSERT_TRUE(game->isLevelLoaded());
    EXPECT_EQ(game->getLevelFileName(), fileOf(Mode::Amoeba));
    // Starting a level fades the menu in 0.3 seconds, not in the time used between menus.
    EXPECT_TRUE(transitionIs(menu, OGUI::TransitionType::AlphaOut, 0.3));
    EXPECT_FALSE(menu->keepsFocus());
    ASSERT_TRUE(stepUntil([this] { return !menu->isVisible(); }));

    // Recorded while the menu is hidden, in place of a played level. The test never calls refresh
    // afterwards, so the way back has to do it for the new lock state to show.
    win(Mode::Amoeba);
    ASSERT_TRUE(backToEnduranceMenu());
    ASSERT_TRUE(stepUntil([this] { return settled(menu); }));
    // The panel was still open when play was clicked, so this shows that leaving also took it down
    // and released its focus.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->keepsFocus());
    EXPECT_EQ(openModes(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(menu->getStatusLabel(Mode::Amoeba)->getText(), text("complete"));
}

TEST_F(EnduranceMenuTest, BackFadesToBlackWhileTheMainMenuFadesInOnTop)
{
    openMenu();
    // The panel is up when Back is clicked, so that single click has to leave the menu in spite of
    // it.
    openPanelOf(Mode::Amoeba);
    click(menu->getBackButton());
    EXPECT_TRUE(transitionIs(menu, OGUI::TransitionType::FadeOut, kScreenSeconds));
    EXPECT_FALSE(menu->keepsFocus());
    EXPECT_TRUE(transitionIs(mainMenu, OGUI::TransitionType::AlphaIn, kScreenSeconds));
    EXPECT_TRUE(mainMenu->keepsFocus());
    // Both windows are visible during the change, so the main menu has to be in front for its fade
    // to be seen.
    EXPECT_TRUE(inFrontOf(mainMenu, menu));
    EXPECT_TRUE(stepUntil([this] { return !menu->isVisible() && settled(mainMenu); }));

    // Opened again, it comes without the panel.
    openMenu();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(EnduranceMenuTest, WithoutAMainMenuBackLeavesThePlayerHere)
{
    // The window stays where it is, but under this name the menu cannot find it.
    mainMenu->setName("elsewhere");
    openMenu();
    LogCapture log;
    click(menu->getBackButton());
    // openMenu cleared the transition, so null means that Back did not start one.
    EXPECT_EQ(menu->getTransition(), nullptr);
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_TRUE(log.contains("no main menu"));
}

TEST_F(EnduranceMenuTest, TheMenuIsCentredWithItsColumnsAndBackInTheCorner)
{
    openMenu();
    // The window is centred on a screen of 1024 by 768, with whole-pixel division as in the
    // layout. The positions below are measured from this corner.
    const int left = (1024 - EnduranceMenu::kWidth) / 2;
    const int top = (768 - EnduranceMenu::kHeight) / 2;
    EXPECT_EQ(menu->getScreenLeft(), left);
    EXPECT_EQ(menu->getScreenTop(), top);
    EXPECT_EQ(menu->getWidth(), EnduranceMenu::kWidth);
    EXPECT_EQ(menu->getHeight(), EnduranceMenu::kHeight);
    std::string title = text("endurancetitle");
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(menu->getTitle(), title) << "framed titles show in capitals";

    const OGUI::TextButton& back = *menu->getBackButton();
    // Back keeps 14 pixels from the right and bottom edges. Checking those sides instead of left
    // and top makes the test independent of the button's size.
    EXPECT_EQ(back.getScreenRight(), left + EnduranceMenu::kWidth - 14);
    EXPECT_EQ(back.getScreenBottom(), top + EnduranceMenu::kHeight - 14);
    EXPECT_EQ(back.getText(), text("mainmenu"));
    for (Mode mode : kModes) {
        SCOPED_TRACE(fileOf(mode));
        // columnX counts from the menu's left edge, so it is added to the screen position. The
        // picture and the title share this column, with the title 134 pixels below the picture's
        // top and the status 18 below the title's.
        const int column = left + enduranceMode(mode).columnX;
        EXPECT_EQ(menu->getModeButton(mode)->getScreenLeft(), column);
        EXPECT_EQ(menu->getModeButton(mode)->getScreenTop(), top + 66);
        EXPECT_EQ(menu->getTitleLabel(mode)->getScreenLeft(), column);
        EXPECT_EQ(menu->getTitleLabel(mode)->getScreenTop(), top + 200);
        EXPECT_EQ(menu->getTitleLabel(mode)->getText(), text(enduranceMode(mode).titleKey));
        EXPECT_EQ(menu->getStatusLabel(mode)->getScreenTop(), top + 218);
    }
}

} // namespace
