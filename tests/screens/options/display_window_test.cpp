/*
 * Tests the display settings window against a fake desktop with a fixed list of modes. The base
 * fixture saves a size, depth and windowed state in Options, shows the window over the hub, and
 * then drives it by calling buttonClicked() directly. Results are read from the Options singleton,
 * from whether options.xml was written again, and from the notice window. Derived fixtures replace
 * the system's full-screen switch with a recorded answer, or cut the modes down to one that fits
 * no window. The saved state must be set before the window is shown, because the window chooses
 * its row and boxes from it.
 */
#include "framework/data/paths.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/list_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/display_mode_list.h"
#include "gameplay/settings/options.h"
#include "screens/options/display_confirm_window.h"
#include "screens/options/display_switch.h"
#include "screens/options/display_window.h"
#include "screens/options/notify_ok_window.h"
#include "screens/options/options_window.h"
#include "screens/screen_names.h"
#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Spelled out here, unlike the failed switch message, which is looked up by its key with text().
const char* const kRestartText = "Game needs to be restarted for display changes to take effect.";

// A desktop of 1920 x 1080: every mode but the largest also fits in a window.
std::vector<DisplayModeInfo> usualModes()
{
    // The depths differ on purpose: 800x600 has only 16 bits, 1024x768 has both, and the others
    // only 32. The colour box tests depend on this, and the nearest-size cases depend on the two
    // 1280 rows and their order.
    return {reported(800, 600, 16),  reported(1024, 768, 16), reported(1024, 768, 32),
            reported(1280, 720, 32), reported(1280, 800, 32), reported(1920, 1080, 32)};
}

class DisplayWindowTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The fake desktop is in place before the base fixture and the windows are set up, so they
        // find its modes. modes() is called from SetUp() and not from a constructor, so a derived
        // fixture's override is the one used.
        desktop = std::make_unique<FakeDesktop>(1920, 1080, modes());
        ScreenTest::SetUp();
        hub = add<OptionsWindow>();
        display = add<DisplayWindow>();
        settings = Options::instance();
    }

    void TearDown() override
    {
        // The installed switch may hold a pointer to this fixture, so it is removed before the
        // fixture goes. The desktop is released last, after the base teardown, in the reverse of
        // SetUp().
        display_switch::install(nullptr);
        ScreenTest::TearDown();
        desktop.reset();
    }

    virtual std::vector<DisplayModeInfo> modes() { return usualModes(); }

    // The hub stays up beneath, as when its Display button opened the window.
    void open(int width, int height, bool windowed, int depth = DisplayModeList::depth32)
    {
        settings->setSavedWidth(width);
        settings->setSavedHeight(height);
        settings->setSavedWindowed(windowed);
        settings->setSavedDepth(depth);
        showNow(hub);
        // Only the hub's hold on the keyboard is dropped. It stays visible, so
        // closesWithoutNotice() can check that it takes the keyboard back.
        hub->setKeepFocus(false);
        showNow(display);
        step();
    }

    std::string selectedRow() const { return display->getResolutionList()->getSelectedText(); }

    // A click on a box as the player makes it: the mark flips before the window hears.
    void toggle(OGUI::CheckBox* box)
    {
        box->setToggled(!box->isToggledOn());
        display->buttonClicked(box);
    }

    void confirm() { display->buttonClicked(display->getOkButton()); }

    static std::string optionsFile() { return Paths::instance()->userFolder() + "options.xml"; }
    // Removing the file first turns "was it written" into "does it exist". The result of the
    // removal is ignored, since the file may not be there yet.
    static void forgetOptionsFile() { std::remove(optionsFile().c_str()); }
    static bool optionsFileWritten() { return std::ifstream(optionsFile()).good(); }

    bool closesWithoutNotice()
    {
        // The order matters: the notice is checked first, before any step is run, then the window
        // is given time to close, and only then is the hub expected to have the keyboard and be
        // drawn.
        return !display->getNotice()->isVisible() && stepUntil([this] { return !display->isVisible(); }) &&
               hub->keepsFocus() && !hub->isDrawSuppressed();
    }

    std::unique_ptr<FakeDesktop> desktop;
    OptionsWindow* hub = nullptr;
    DisplayWindow* display = nullptr;
    Options* settings = nullptr;
};

TEST_F(DisplayWindowTest, TheSavedSizeOrTheNearestIsChosenWithoutNeedingARestart)
{
    struct Case {
        const char* what;
        int width, height;
        const char* chosen;
    };
    // 1270x760 is 10 off in width and 40 off in height from both 1280x720 and 1280x800, so the
    // earlier row wins. For 1366x768 both are 86 off in width, but 800 is only 32 away in height
    // against 48 for 720. The last size is so far from everything that no row counts as near, and
    // the first is taken.
    const Case cases[] = {
        {"offered", 1280, 720, "1280x720"},
        {"equally near two rows: the earlier", 1270, 760, "1280x720"},
        {"no longer offered", 1366, 768, "1280x800"},
        {"further off than any distance: the first row", 100000, 100000, "800x600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.width, c.height, true);
        EXPECT_EQ(selectedRow(), c.chosen);
        EXPECT_FALSE(display->isRestartNeeded());
        forgetOptionsFile();
        confirm();
        EXPECT_TRUE(optionsFileWritten());
        // Confirming stores the row that was shown, so a saved 1366x768 becomes 1280x800, and this
        // alone asks for no restart.
        EXPECT_EQ(std::to_string(settings->getSavedWidth()) + "x" + std::to_string(settings->getSavedHeight()),
                  c.chosen);
        EXPECT_TRUE(closesWithoutNotice());
    }
}

TEST_F(DisplayWindowTest, ChangesForTheNextStartShowTheRestartNoticeThenClose)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Each change starts from 1024x768 full screen, the one size offered in both depths, so the
    // colour box is free to be toggled there.
    const Case cases[] = {
        {"another row", [this] { display->getResolutionList()->setSelection(0); }},
        {"32-bit colour", [this] { toggle(display->getColourBox()); }},
        {"vertical sync", [this] { toggle(display->getVsyncBox()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(1024, 768, false);
        c.change();
        // The file is removed after the change, so the one found below was written by the
        // confirmation.
        forgetOptionsFile();
        confirm();
        EXPECT_TRUE(optionsFileWritten());
        NotifyOkWindow* notice = display->getNotice();
        ASSERT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->getText(), kRestartText);
        // The window must wait for as long as the notice is up. It starts to close only after the
        // notice's ok button.
        step(5);
        EXPECT_TRUE(display->isVisible());
        notice->buttonClicked(notice->getOkButton());
        step();
        EXPECT_FALSE(notice->isVisible());
        EXPECT_TRUE(stepUntil([this] { return !display->isVisible(); }));
    }
}

TEST_F(DisplayWindowTest, TheColourBoxFollowsTheDepthsOfTheChosenMode)
{
    struct Case {
        const char* size;
        bool checked;
        bool enabled;
        int savedDepth;
    };
    // A size with a single depth fixes the box and disables it. 1024x768 leaves the choice open,
    // and the box is checked because open() saves 32 bits by default.
    const Case cases[] = {
        {"800x600", false, false, DisplayModeList::depth16},
        {"1280x720", true, false, DisplayModeList::depth32},
        {"1024x768", true, true, DisplayModeList::depth32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        open(1024, 768, false);
        OGUI::ListBox* list = display->getResolutionList();
        for (int row = 0; row < list->getRowCount(); ++row)
            if ((*list->getRow(row))[0] == c.size)
                list->setSelection(row);
        // The box follows the new row in the window's step, so it is read only after one has run.
        step();
        EXPECT_EQ(display->getColourBox()->isToggledOn(), c.checked);
        EXPECT_EQ(display->getColourBox()->isEnabled(), c.enabled);
        confirm();
        EXPECT_EQ(settings->getSavedDepth(), c.savedDepth);
        // Hidden by hand, so the next case starts afresh without going through a restart notice.
        display->setVisible(false);
    }
}

TEST_F(DisplayWindowTest, InAWindowTheColourBoxIsOffEveryStep)
{
    open(1024, 768, true);
    for (int i = 0; i < 3; ++i) {
        // Enabling the box by hand each time shows that the window disables it again on every
        // step, not just on opening.
        display->getColourBox()->enable();
        step();
        EXPECT_FALSE(display->getColourBox()->isEnabled());
    }
}

TEST_F(DisplayWindowTest, ClassicGraphicsSwitchAtOnceWithoutARestart)
{
    open(1024, 768, false);
    ASSERT_TRUE(settings->isUsingNewGraphics());
    toggle(display->getClassicBox());
    // The toggle alone changes nothing; the setting moves on confirm.
    EXPECT_TRUE(settings->isUsingNewGraphics());
    confirm();
    EXPECT_FALSE(settings->isUsingNewGraphics());
    EXPECT_TRUE(closesWithoutNotice());
    // Put back so the changed setting does not outlast this test.
    settings->setUsingNewGraphics(true);
}

class FullScreenSwitch : public DisplayWindowTest {
protected:
    void SetUp() override
    {
        DisplayWindowTest::SetUp();
        width = settings->getScreenWidth();
        height = settings->getScreenHeight();
        running = settings->isWindowed();
        // The switch tests toggle between the two states at the running size, so that size must be
        // offered both in a window and full screen. Otherwise they would fail for want of a mode
        // and not because of the switch.
        ASSERT_TRUE(DisplayModeList::instance()->hasMode(width, height, DisplayModeList::anyDepth, true));
        ASSERT_TRUE(DisplayModeList::instance()->hasMode(width, height, DisplayModeList::anyDepth, false));
    }

    // The system's answer to a switch, and every switch asked for.
    void answer(bool switched)
    {
        // The answer is copied into the handler, while the requests go to the fixture's own list,
        // so the handler is only valid as long as the fixture.
        display_switch::install([this, switched](bool full) {
            requests.push_back(full);
            return switched;
        });
    }

    int width = 0;
    int height = 0;
    // Holds whether the game runs in a window, as isWindowed() reports it.
    bool running = true;
    std::vector<bool> requests;
};

TEST_F(FullScreenSwitch, TheRunningSizeSwitchesAtOnce)
{
    answer(true);
    open(width, height, running);
    forgetOptionsFile();
    toggle(display->getFullscreenBox());
    EXPECT_TRUE(optionsFileWritten());
    // The handler is asked for full screen exactly when the game runs in a window. With running =
    // true the single request is true, and isWindowed() becomes false.
    EXPECT_EQ(requests, std::vector<bool>{running});
    EXPECT_EQ(settings->isWindowed(), !running);
    EXPECT_EQ(settings->getSavedWindowed(), !running);
    EXPECT_FALSE(display->isRestartNeeded());
    confirm();
    EXPECT_TRUE(closesWithoutNotice());
}

TEST_F(FullScreenSwitch, AnotherSizeWaitsForTheNextStart)
{
    answer(true);
    // The saved size differs from the running one, so toggling only records the wish for the next
    // start: the system is not asked and the running state stays.
    open(800, 600, running);
    toggle(display->getFullscreenBox());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(settings->isWindowed(), running);
    EXPECT_EQ(settings->getSavedWindowed(), !running);
    EXPECT_TRUE(display->isRestartNeeded());
}

TEST_F(FullScreenSwitch, ARefusedSwitchKeepsTheRealStateAndSaysSo)
{
    answer(false);
    open(width, height, running);
    LogCapture log;
    toggle(display->getFullscreenBox());
    // A refusal is not retried: one request, one unchanged state, a log entry and a notice.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(settings->isWindowed(), running);
    EXPECT_FALSE(log.lines().empty());
    NotifyOkWindow* notice = display->getNotice();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->getText(), text("fullscreenswitchfailed"));
    // Acknowledging the failure leaves the player in the settings.
    notice->buttonClicked(notice->getOkButton());
    step(5);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(display->isVisible());
    confirm();
    // The same notice window serves both messages, so its text must change from the failed switch
    // to the restart when the settings are confirmed.
    EXPECT_EQ(notice->getText(), kRestartText);
}

// Every mode fits only full screen: there is nothing to offer in a window.
class NoWindowedModes : public DisplayWindowTest {
protected:
    // The only mode is as large as the desktop, so it fits full screen but not a window.
    std::vector<DisplayModeInfo> modes() override { return {reported(1920, 1080, 32)}; }
};

TEST_F(NoWindowedModes, TheFullScreenBoxIsOffAndRefusesAClick)
{
    ASSERT_TRUE(DisplayModeList::instance()->windowedModes().empty());
    open(1920, 1080, false);
    display->getFullscreenBox()->enable();
    step();
    EXPECT_FALSE(display->getFullscreenBox()->isEnabled());
    forgetOptionsFile();
    // toggle() calls the window directly and so gets past the disabled box. The mark has already
    // flipped to off, and the window must set it back to on and save nothing.
    toggle(display->getFullscreenBox());
    EXPECT_TRUE(display->getFullscreenBox()->isToggledOn());
    EXPECT_FALSE(optionsFileWritten());
    EXPECT_FALSE(settings->getSavedWindowed());
}

TEST_F(NoWindowedModes, AnEmptyListKeepsTheSavedSize)
{
    // The capture begins before the window opens, since the message about the missing windowed
    // modes is logged on opening.
    LogCapture log;
    open(1920, 1080, true);
    EXPECT_EQ(display->getResolutionList()->getRowCount(), 0);
    EXPECT_TRUE(log.contains("windowed"));
    confirm();
    // With no row selected there is no size to take, so confirming must leave the saved one as it
    // was.
    EXPECT_EQ(settings->getSavedWidth(), 1920);
    EXPECT_EQ(settings->getSavedHeight(), 1080);
    EXPECT_TRUE(closesWithoutNotice());
}

// No screen opens the restart notice yet; when one does, it leaves as the hub does.
TEST_F(DisplayWindowTest, TheRestartScreenLeavesTheHub)
{
    // A bare window is enough here: the main menu is recognised by its name, and only its hold on
    // the keyboard is checked.
    auto* mainMenu = add<OGUI::Window>();
    mainMenu->setName(screen_names::kMainMenu);
    auto* notice = add<DisplayConfirmWindow>();
    EXPECT_EQ(notice->getName(), screen_names::kDisplayConfirm);
    hub->setReturnMode(OptionsWindow::ToMainMenu);
    showNow(hub);
    hub->setKeepFocus(false);
    showNow(notice);
    step();
    click(notice->getOkButton());
    // The keyboard passes to the main menu at the click itself, while the notice and the hub are
    // still on their way out. Their hiding is waited for separately.
    EXPECT_FALSE(notice->keepsFocus());
    EXPECT_FALSE(hub->keepsFocus());
    EXPECT_TRUE(mainMenu->keepsFocus());
    EXPECT_TRUE(stepUntil([this, notice] { return !notice->isVisible() && !hub->isVisible(); }));
}

} // namespace
