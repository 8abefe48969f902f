// The tip window: its size and the Continue button's place with and without a
// picture, its texts, closing it by Continue or a fresh press of A, what closing
// hands back to the play screen, and the dimmed screen behind it.
#include "backend/engine_input.h"
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/key_index.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/tip_window.h"
#include "tests/gameplay/play/hud_fixture.h"
#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/support/log_capture.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace {

// The shipped heads-up cells and a 200 x 300 tip picture, without its file.
std::string artWithTipPicture()
{
    std::string art = kHudArt;
    // The new map goes in front of the last closing tag, which keeps it inside the root element.
    // The art must contain that tag: without it rfind gives npos and insert throws.
    art.insert(art.rfind("</imagemaps>"), R"(<imagemap name="tipart" filename="tipart" width="200" height="300">
    <cell x1="0" y1="0" x2="200" y2="300"/></imagemap>)");
    return art;
}

const char* const kThreeLines = "Grow by eating what is smaller than you.\nKeep away from the big ones.\nGood luck!";

// Keeps one tip window under the root and counts how often it reports being dismissed. The tests
// show it with showTip, close it through the same mouse or controller input a player gives, and
// then read the transition, the focus and the count.
class TipWindowTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        useArt(artWithTipPicture());
        // Input is a shared singleton, so it is dropped here and again in TearDown to keep one
        // test's mouse mode and button state out of the next.
        Input::destroy();
        tip = std::make_unique<TipWindow>();
        tip->setVisible(false);
        tip->setStaysOnTop(true);
        // The callback captures the fixture and writes to its counter, so the window must not
        // outlive the fixture.
        tip->setOnDismissed([this] { ++dismissals; });
        root.addChild(tip.get());
    }
    void TearDown() override
    {
        // The root was given a bare pointer and the fixture owns the window, so the window goes
        // first, before the base fixture takes down what it stands on.
        tip.reset();
        Input::destroy();
        HudTest::TearDown();
    }

    // As the play screen shows a level's tip.
    void showTip(const std::string& text, const std::string& image)
    {
        tip->setTitle("tiptitle");
        tip->setText(text);
        tip->setImage(image);
        tip->setVisible(true);
        tip->setKeepFocus(true);
        // Callers read positions and sizes straight after this, so the tree is stepped first to
        // lay the window out for its new text and picture.
        step(2);
    }

    // Presses and releases the left button at the middle of Continue. The tip must already be
    // shown and laid out, since the point comes from the button's screen edges. There is no step
    // after the release, so the caller sees the window just as it begins to close.
    void clickContinue()
    {
        const OGUI::TextButton& button = tip->continueButton();
        const int x = (button.getScreenLeft() + button.getScreenRight()) / 2;
        const int y = (button.getScreenTop() + button.getScreenBottom()) / 2;
        // The host's pointer is put where the events happen, so the step between press and release
        // does not find the mouse somewhere else.
        host.pointerX = x;
        host.pointerY = y;
        root.mouseDown(x, y, 1);
        step();
        root.mouseUp(x, y, 1);
    }

    // True while the closing transition is set on the window: a slide out paired with a fade,
    // lasting kCloseSeconds. A window with no transition, whether open or already hidden, gives
    // false.
    bool closing() const
    {
        const OGUI::Transition* t = tip->getTransition();
        return t && t->getType() == OGUI::TransitionType::SlideOut &&
               t->getSecondType() == OGUI::TransitionType::AlphaOut && t->getDuration() == TipWindow::kCloseSeconds;
    }

    FakeDesktop desktop{1920, 1080};
    std::unique_ptr<TipWindow> tip;
    int dismissals = 0;
};

} // namespace

TEST_F(TipWindowTest, TheWindowFitsItsTextAndPicture)
{
    struct Case {
        const char* why;
        const char* image;
        int width;
        bool buttonCentred;
    };
    // One window goes through the cases in order, so each also checks the change from the one
    // before. The picture widens the window from 400 to 620, its own 200 plus 20 more.
    const Case cases[] = {
        {"without a picture", "", 400, true},
        {"with a 200 x 300 picture", "tipart", 620, false},
        {"a name that is no image map", "nosuchmap", 400, true},
        // The picture of the tip before does not stay.
        {"without a picture again", "", 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        showTip(kThreeLines, c.image);
        const int textHeight = tip->textBox().getContentHeight();
        ASSERT_GT(textHeight, 0);
        EXPECT_EQ(tip->getWidth(), c.width);
        // The text needs 140 beyond its own height, and the 300 high picture needs 340. With a
        // picture the larger wins: a text 60 high gives 340, one 250 high gives 390. Without a
        // picture those texts give 200 and 390.
        EXPECT_EQ(tip->getHeight(), c.buttonCentred ? textHeight + 140 : std::max(textHeight + 140, 340));
        EXPECT_EQ(tip->picture().isVisible(), !c.buttonCentred);
        // Centred on the screen at its new size.
        EXPECT_EQ(tip->getScreenLeft(), (host.width - c.width + 1) / 2);
        const OGUI::TextButton& button = tip->continueButton();
        EXPECT_EQ(button.getScreenBottom(), tip->getScreenBottom() - 10);
        if (c.buttonCentred) {
            // Halving an odd width can put the two centres a pixel apart, hence the tolerance.
            EXPECT_NEAR((button.getScreenLeft() + button.getScreenRight()) / 2.0,
                        (tip->getScreenLeft() + tip->getScreenRight()) / 2.0, 1);
        } else {
            EXPECT_EQ(button.getScreenRight(), tip->getScreenRight() - 10);
        }
        EXPECT_EQ(tip->textBox().getScreenRight(), tip->getScreenRight() - 20);
        EXPECT_EQ(tip->textBox().getScreenTop(), tip->getScreenTop() + 20);
        EXPECT_FALSE(tip->isTitleShown());
        // Gives up the focus before the next case shows the same window again and takes it back.
        tip->setKeepFocus(false);
    }
}

TEST_F(TipWindowTest, ANameThatIsNoImageMapIsLogged)
{
    LogCapture log;
    showTip("Eat.", "nosuchmap");
    EXPECT_TRUE(log.contains("Tip window: the art has no image map \"nosuchmap\""));
    EXPECT_EQ(tip->picture().getImageMap(), nullptr);
}

TEST_F(TipWindowTest, TheButtonAndItsTooltipComeFromTheStringTable)
{
    // The button has its text from construction, before any tip has been shown.
    EXPECT_EQ(tip->continueButton().getText(), "Continue");
    EXPECT_EQ(tip->continueButton().getWidth(), 250);
    EXPECT_TRUE(tip->continueButton().staysOnTop());
    EXPECT_EQ(tip->getTipTitle(), "");
    showTip("Eat.", "");
    EXPECT_EQ(tip->getTipTitle(), "tiptitle") << "kept, not shown";
}

TEST_F(TipWindowTest, MissingTextsShowAsHashesAndAreLogged)
{
    writeText(testFolder() + "strings.xml", "<Workbook><Worksheet><Table/></Worksheet></Workbook>");
    // The table is emptied before a second window is built, because the texts are looked up in the
    // constructor. The fixture's own window already has its texts from the earlier table.
    StringTable::instance()->load(testFolder() + "strings.xml");
    LogCapture log;
    TipWindow bare;
    EXPECT_EQ(bare.continueButton().getText(), "#####");
    EXPECT_TRUE(log.contains("Tip window: strings.xml has no text \"continue\""));
    EXPECT_TRUE(log.contains("\"tipcontinuetip\""));
}

TEST_F(TipWindowTest, ContinueClosesTheTipAndLetsTheLevelRun)
{
    struct Case {
        int controlMethod;
        bool relativeMouse;
    };
    for (const Case& c : {Case{Options::MouseKeyboard, true}, Case{Options::Touch, false}}) {
        SCOPED_TRACE(c.controlMethod);
        Options::instance()->setControlMethod(c.controlMethod);
        // Starting from false shows that closing the tip is what turns relative mode on for mouse
        // and keyboard. It also clears the mode the first case left on, which would otherwise fail
        // the touch case.
        Input::instance()->setRelativeMouseMode(false);
        dismissals = 0;
        showTip("Eat.", "");
        ASSERT_TRUE(tip->keepsFocus());
        clickContinue();
        EXPECT_TRUE(closing());
        EXPECT_FALSE(tip->keepsFocus());
        EXPECT_EQ(dismissals, 1) << "the play screen is told once";
        EXPECT_EQ(Input::instance()->isRelativeMouseMode(), c.relativeMouse);
        // Long enough for the closing to finish. The window must then be hidden, and the end of
        // the transition must not report a second dismissal.
        run(0.5);
        EXPECT_FALSE(tip->isVisible());
        EXPECT_EQ(dismissals, 1);
    }
}

TEST_F(TipWindowTest, KeysDoNotCloseTheTip)
{
    showTip("Eat.", "");
    // The keys go in one after another with no reset, so the checks after the loop cover all three
    // at once.
    for (EngineKey key : {KeyReturn, KeySpace, KeyEscape}) {
        OGUI::Event down(nullptr);
        down.type = OGUI::EventKeyDown;
        down.key = keyIndex(key);
        root.handleEvent(&down);
        step();
    }
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getTransition(), nullptr);
    EXPECT_EQ(dismissals, 0);
}

namespace {

// A virtual game controller in the engine's first slot.
class TipWindowPadTest : public TipWindowTest {
protected:
    void SetUp() override
    {
        TipWindowTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        KInput::initInput();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // A device index can shift when controllers come and go, so the pad is found again by its
        // instance id.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        KInput::rescanControllers();
        // SDL finds a joystick by instance id only once it is open, so this has to follow the
        // rescan. The pointer is borrowed: the engine's input opened the pad and closes it.
        pad = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(pad, nullptr);
    }
    void TearDown() override
    {
        // The controllers are closed while SDL is still running, since their handles mean nothing
        // after SDL_Quit.
        KInput::closeAllControllers();
        SDL_Quit();
        TipWindowTest::TearDown();
    }

    void holdA(bool down)
    {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0);
        // SDL only stores a virtual button's new value until the next update, so without this call
        // the press would not be visible yet.
        SDL_GameControllerUpdate();
    }
    // As the application steps: the input first, then the window tree.
    void padStep()
    {
        Input::instance()->update();
        step();
    }

    SDL_Joystick* pad = nullptr;
};

} // namespace

TEST_F(TipWindowPadTest, OnlyAFreshPressOfAClosesTheTip)
{
    // A goes down two steps before the tip is shown and stays down, so the window meets a held
    // button and must not take it for a press.
    holdA(true);
    padStep();
    padStep();
    showTip("Eat.", "");
    padStep();
    padStep();
    EXPECT_EQ(dismissals, 0) << "A held from before the tip showed";
    // The release gets a step of its own so that the input sees A up. Only then does the next hold
    // count as a new press.
    holdA(false);
    padStep();
    holdA(true);
    padStep();
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(closing());
    holdA(false);
    padStep();
    holdA(true);
    padStep();
    EXPECT_EQ(dismissals, 1) << "not again while it closes";
}

// --- on the screen ---------------------------------------------------------------

TEST_F(HudDrawTest, TheTipDimsTheScreenBehindItAndTheDimmingLeavesWithIt)
{
    FakeDesktop desktop{1920, 1080};
    TipWindow tip;
    root.addChild(&tip);
    tip.setText("");
    tip.setImage("");
    tip.setVisible(true);
    tip.setKeepFocus(true);
    step(2);
    // A corner below the window, which leaves upwards.
    const int x = 2, y = kSize - 3;
    // The pixel must lie outside the window, or it would show the window's own picture instead of
    // the dimmed background.
    ASSERT_LT(tip.getScreenBottom(), y);
    // Over a white frame the half-dark layer leaves about 255 / 2, so 128 is expected within the
    // rounding tolerance.
    frame(kWhite);
    EXPECT_TRUE(nearColour(pixel(x, y), Rgba{128, 128, 128, 255}, kRoundingTolerance)) << pixel(x, y);
    tip.dismiss();
    run(0.15);
    frame(kWhite);
    const Rgba closing = pixel(x, y);
    // The bounds lie between the fully dimmed 128 and the undimmed 255, so a layer that vanished
    // at once or had not begun to fade would fail.
    EXPECT_GT(closing.r, 140) << "the dimming fades with the window";
    EXPECT_LT(closing.r, 250) << "and is still there halfway";
    run(0.3);
    frame(kWhite);
    EXPECT_EQ(pixel(x, y), kWhite);
    // This fixture does not reset Input as the tip window's own does, so the test clears the
    // singleton itself.
    Input::destroy();
}
