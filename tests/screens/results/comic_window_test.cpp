// The comic told before a level and after the last one: its pages turn one click at a
// time and only once the last turn has settled, a page that cannot be shown waits
// blank for the arrow like any other, the opening comic starts the level without a
// further click and the end comic hands over to the credits.
#include "framework/gfx/chunked_picture.h"
#include "framework/gfx/image_map.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/graphic_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/profile_changes.h"
#include "screens/level_start.h"
#include "screens/results/comic_frame_window.h"
#include "screens/results/comic_window.h"
#include "screens/results/credits_window.h"
#include "screens/screen_names.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

namespace {

using OGUI::TransitionType;

// A picture the game ships, and one it does not.
constexpr const char* kArt = "greygoo";
// The blank-page cases need this name to stay out of the shipped art; were a picture ever added
// under it, showsPicture() would turn true and they would fail.
constexpr const char* kNoArt = "nosuchcomicpage";
// The single file name under which the tests here write their level, in the folder that
// addScreens() hands to the play screen.
constexpr const char* kLevel = "comiclevel.xml";

// A whole-screen window under a screen's name that counts the times it took the keyboard.
class NamedScreen : public OGUI::Window {
public:
    explicit NamedScreen(const char* name)
    {
        // The name is what makes this window stand in for a real screen: it is found by name, so
        // the tests can count its focus without handing anyone a pointer to it.
        setName(name);
        setRelativePositionFlags(true, true);
        setRelativeSizeFlags(true, true);
        setRelativeMargin(0, 0);
        setRelativeSize(1.0, 1.0);
    }
    void onFocusGained() override { ++focusGains; }

    // Counted rather than kept as a flag, so that a second handover would show up as 2.
    int focusGains = 0;
};

class ComicTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        addScreens(true);
    }

    // Shared with ComicWithoutCredits, which passes false. The credits pointer then stays null, so
    // tests on that fixture must not touch it.
    void addScreens(bool withCredits)
    {
        play = add<GameWindow>();
        comic = add<ComicWindow>();
        if (withCredits)
            credits = add<CreditsWindow>();
        victory = add<NamedScreen>(screen_names::kVictory);
        createPlayer("Tester");
        choosePlayer("Tester");
        // Has to come before any startLevel() call, which gets the bare file name kLevel while the
        // file itself is written to testFolder() + kLevel.
        play->setLevelsFolder(testFolder());
    }

    // The opening comic of a small level with these children, up and settled.
    void startComic(const std::string& children)
    {
        // The children land beside the single goo, so the string from pages() becomes the level's
        // opening comic.
        writeText(testFolder() + kLevel, "<level width=\"1000\" height=\"600\"><goo/>" + children + "</level>");
        // A fatal assertion in this helper ends only the helper. The calling test carries on, and
        // its own checks then fail as well.
        ASSERT_TRUE(startLevel(*play, kLevel, GameMode::Casual));
        // Laid out and drawn once, as the player first sees it.
        step();
        // Both conditions are needed: settled() looks at the window as a whole, while the comic's
        // own isSettled() also goes false during a page turn.
        ASSERT_TRUE(stepUntil([this] { return settled(comic) && comic->isSettled(); }));
    }

    // Builds the comic element from picture names: {"greygoo"} gives <comic><page
    // chunkedfilename="greygoo"/></comic>. The names go in unescaped, so they must not hold quotes
    // or markup.
    static std::string pages(std::initializer_list<const char*> names)
    {
        std::string text = "<comic>";
        for (const char* name : names)
            text += std::string("<page chunkedfilename=\"") + name + "\"/>";
        return text + "</comic>";
    }

    void clickArrow() { click(comic->getArrowButton()); }

    // Shows nothing, yet waits for the arrow like any page.
    void expectBlankPageWaiting()
    {
        EXPECT_FALSE(showsPicture(*comic->getCurrentFrame()));
        // Two seconds with no input give a page that moves on by itself the time to do so before
        // the checks below.
        stepFor(2.0);
        EXPECT_TRUE(comic->isVisible());
        EXPECT_TRUE(comic->keepsFocus());
        EXPECT_TRUE(comic->isSettled());
    }

    // The order of the tests matters: a frame may have no picture at all, a picture may have no
    // images, and image 0 may be asked for only once the count is known to be above zero. An image
    // that exists but did not load counts as not shown.
    static bool showsPicture(const ComicFrameWindow& frame)
    {
        const ChunkedPicture* picture = frame.getPicture();
        return picture && picture->getImageCount() > 0 && picture->getImage(0)->isLoaded();
    }

    // Call this straight after the last click, while the fade is still running; once it has ended
    // there may be no transition left to look at.
    void expectComicLeaving()
    {
        ASSERT_NE(comic->getTransition(), nullptr);
        EXPECT_EQ(comic->getTransition()->getType(), TransitionType::AlphaOut);
        EXPECT_FALSE(comic->keepsFocus());
    }

    void expectPlaying()
    {
        EXPECT_TRUE(play->isVisible());
        EXPECT_TRUE(play->keepsFocus());
        EXPECT_FALSE(play->isStopped());
    }

    // The place of the child in its parent's list, where a lower number is nearer the front. A
    // window that is not in the list gets the list's size, as if it lay behind all the others.
    static int zOrder(const OGUI::Window* parent, const OGUI::Window* child)
    {
        const auto& order = parent->children();
        return static_cast<int>(std::find(order.begin(), order.end(), child) - order.begin());
    }

    GameWindow* play = nullptr;
    ComicWindow* comic = nullptr;
    CreditsWindow* credits = nullptr;
    NamedScreen* victory = nullptr;
};

TEST_F(ComicTest, PagesTurnOnlyOnceTheLastTurnHasSettled)
{
    // The missing picture sits in the middle, so one run covers a shown page, a blank page and the
    // return of the first frame.
    startComic(pages({kArt, kNoArt, kArt}));
    EXPECT_TRUE(comic->keepsFocus());
    EXPECT_FALSE(play->isVisible());
    EXPECT_TRUE(play->isStopped());
    EXPECT_EQ(comic->getPageIndex(), 0);
    // Kept for comparing addresses: this same frame is expected again on page 2.
    const ComicFrameWindow* first = comic->getCurrentFrame();
    EXPECT_TRUE(showsPicture(*first));

    clickArrow();
    EXPECT_EQ(comic->getPageIndex(), 1);
    EXPECT_FALSE(comic->isSettled());
    const ComicFrameWindow* second = comic->getCurrentFrame();
    ASSERT_NE(second, first);
    ASSERT_NE(first->getTransition(), nullptr);
    // The old page does not fade. It stays as it is beneath the new one and goes out of sight when
    // the wait is over.
    EXPECT_EQ(first->getTransition()->getType(), TransitionType::WaitHidden);
    ASSERT_NE(second->getTransition(), nullptr);
    EXPECT_EQ(second->getTransition()->getType(), TransitionType::AlphaIn);
    // Together with the next check this gives the order arrow, new page, old page from front to
    // back.
    EXPECT_LT(zOrder(comic, second), zOrder(comic, first)) << "the new page fades in over the old";
    EXPECT_LT(zOrder(comic, comic->getArrowButton()), zOrder(comic, second)) << "the arrow stays on top";

    // Sent before waiting for the turn to settle; a click that counted would make the index 2.
    clickArrow();
    EXPECT_EQ(comic->getPageIndex(), 1) << "a click during the turn does nothing";

    ASSERT_TRUE(stepUntil([this] { return comic->isSettled(); }));
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getPicture(), nullptr) << "a page out of sight frees its picture";
    expectBlankPageWaiting();

    clickArrow();
    ASSERT_TRUE(stepUntil([this] { return comic->isSettled(); }));
    EXPECT_EQ(comic->getPageIndex(), 2);
    EXPECT_EQ(comic->getCurrentFrame(), first) << "the two frames take turns";
    // Three pages take three clicks, and only two have been made, so the level must still be held.
    EXPECT_TRUE(play->isStopped());
}

// The last click starts the level at once, beneath the fading comic.
TEST_F(ComicTest, TheOpeningComicStartsTheLevel)
{
    struct Case {
        const char* what;
        std::initializer_list<const char*> pages;
    };
    // Each list refers to an array that lives as long as this table. A Case copied out to outlive
    // the table would point at arrays that are gone.
    const Case cases[] = {{"one page", {kArt}}, {"two pages", {kArt, kArt}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startComic(pages(c.pages));
        // Counts from 1 because the last click does not turn a page: one page gives no pass here,
        // two pages give one.
        for (std::size_t i = 1; i < c.pages.size(); ++i) {
            clickArrow();
            ASSERT_TRUE(stepUntil([this] { return comic->isSettled(); }));
        }
        EXPECT_TRUE(play->isStopped());
        clickArrow();
        expectComicLeaving();
        expectPlaying();

        // Taken while the comic is still fading, so that the later comparison shows the clock
        // running beneath it.
        const double elapsed = play->getElapsed();
        ASSERT_TRUE(stepUntil([this] { return !comic->isVisible(); }));
        EXPECT_EQ(comic->getCurrentFrame()->getPicture(), nullptr) << "the hidden comic keeps no picture";
        expectPlaying();
        EXPECT_GT(play->getElapsed(), elapsed) << "the level runs without a further click";
        // Puts the play screen back to stopped and hidden, so the next case does not begin with a
        // level already running.
        play->setStopped(true);
        play->setVisible(false);
    }
}

// Whatever cannot be shown leaves a blank page, which the arrow still turns.
TEST_F(ComicTest, APageThatCannotBeShownWaitsBlankForTheArrow)
{
    struct Case {
        const char* what;
        std::function<void()> show;
        // Says who must have taken over after the click: the level for an opening comic, the
        // credits for an end comic.
        std::function<void()> after;
    };
    const Case cases[] = {
        {"a picture that is missing", [this] { startComic(pages({kNoArt})); }, [this] { expectPlaying(); }},
        {"a page without a picture name", [this] { startComic("<comic><page/></comic>"); },
         [this] { expectPlaying(); }},
        {"an end comic of a level without an end",
         [this] {
             // The level has an opening comic but no end element, so switching to the end comic
             // leaves nothing to show.
             startComic(pages({kArt}));
             // The kind of comic is changed between giving up the keyboard and taking it again, so
             // the comic comes up anew as an end comic.
             comic->setKeepFocus(false);
             comic->setEndComic(true);
             comic->setKeepFocus(true);
             step();
         },
         [this] { EXPECT_TRUE(credits->keepsFocus()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        EXPECT_EQ(comic->getPageIndex(), 0);
        expectBlankPageWaiting();
        clickArrow();
        expectComicLeaving();
        c.after();
        ASSERT_TRUE(stepUntil([this] { return !comic->isVisible(); }));
        // Undoes whatever a case may have left behind, so that the cases can stand in any order.
        comic->setEndComic(false);
        play->setStopped(true);
        play->setVisible(false);
        credits->setKeepFocus(false);
        credits->setVisible(false);
    }
}

// The last level's victory fades to white, the end comic comes in from white and its
// last page brings in the credits, which lead on to the victory window themselves.
TEST_F(ComicTest, TheEndComicLeadsToTheCredits)
{
    // The level is won without any simulated play, so the test only waits, for at most ten
    // seconds, until the comic takes the keyboard.
    writeText(testFolder() + kLevel,
              "<level width=\"1000\" height=\"600\" victoryeateverything=\"true\"><goo/><end/></level>");
    ASSERT_TRUE(startLevel(*play, kLevel, GameMode::Casual));
    // Waits for the keyboard rather than for a settled comic, because the fade in is checked next
    // and must still be running.
    ASSERT_TRUE(stepUntil([this] { return comic->keepsFocus(); }, 10.0));
    EXPECT_TRUE(comic->isEndComic());
    ASSERT_NE(comic->getTransition(), nullptr);
    EXPECT_EQ(comic->getTransition()->getType(), TransitionType::FadeIn);
    ASSERT_TRUE(stepUntil([this] { return settled(comic) && comic->isSettled(); }));
    EXPECT_EQ(comic->getPageIndex(), 0);
    EXPECT_FALSE(credits->isVisible());

    clickArrow();
    expectComicLeaving();
    EXPECT_TRUE(credits->keepsFocus());
    ASSERT_NE(credits->getTransition(), nullptr);
    EXPECT_EQ(credits->getTransition()->getType(), TransitionType::AlphaIn);
    ASSERT_TRUE(stepUntil([this] { return !comic->isVisible() && settled(credits); }));
    EXPECT_FALSE(play->isVisible());
    EXPECT_TRUE(play->isStopped());
    EXPECT_EQ(victory->focusGains, 0) << "the victory waits for the credits";
}

// Calls ScreenTest::SetUp() directly, since ComicTest::SetUp() would add the credits window this
// fixture has to lack.
class ComicWithoutCredits : public ComicTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        addScreens(false);
    }
};

// Rather than a black screen: the victory window with the level's result.
TEST_F(ComicWithoutCredits, TheEndComicLeadsToTheVictoryWindow)
{
    startComic(pages({kArt}));
    comic->setKeepFocus(false);
    comic->setEndComic(true);
    comic->setKeepFocus(true);
    ASSERT_TRUE(stepUntil([this] { return comic->isSettled(); }));
    clickArrow();
    expectComicLeaving();
    EXPECT_EQ(victory->focusGains, 1);
    EXPECT_TRUE(IntroLoop::instance()->isFadingIn());
    ASSERT_TRUE(stepUntil([this] { return !comic->isVisible() && settled(victory); }));
}

// A screen size and what the comic must make of it: its own size, whether it has a border and
// whether the small arrow is used.
struct LayoutCase {
    int screenWidth, screenHeight;
    int width, height;
    bool border;
    bool smallArrow;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase; without it a failure would print raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.screenWidth << " x " << c.screenHeight;
}

class ComicLayout : public ScreenTest, public testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override { startAt(GetParam().screenWidth, GetParam().screenHeight); }
};

TEST_P(ComicLayout, TheComicFillsTheLayoutAreaWithTheArrowInItsCorner)
{
    const LayoutCase& c = GetParam();
    auto* comic = add<ComicWindow>();
    showNow(comic);
    step(2);
    EXPECT_EQ(comic->getName(), screen_names::kComic);
    EXPECT_EQ(comic->getWidth(), c.width);
    EXPECT_EQ(comic->getHeight(), c.height);
    // The comic is centred: on 1366 x 768 its left edge is at (1366 - 1024) / 2 = 171, and on 1280
    // x 1024 both its left and top are at 128.
    EXPECT_EQ(comic->getScreenLeft(), (c.screenWidth - c.width) / 2);
    EXPECT_EQ(comic->getScreenTop(), (c.screenHeight - c.height) / 2);
    const OGUI::GraphicButton* arrow = comic->getArrowButton();
    EXPECT_EQ(arrow->getScreenRight(), comic->getScreenRight() - 4);
    EXPECT_EQ(arrow->getScreenBottom(), comic->getScreenBottom() - 4);
    // The arrow's size is checked for the small layout only; elsewhere just its corner is fixed.
    if (c.smallArrow) {
        EXPECT_EQ(arrow->getWidth(), ComicWindow::kSmallArrowSize);
        EXPECT_EQ(arrow->getHeight(), ComicWindow::kSmallArrowSize);
    }
    // Fatal, because the border is dereferenced below whenever one is expected.
    ASSERT_EQ(comic->getBorder() != nullptr, c.border);
    if (c.border) {
        // A comic of 1024 x 768 has a border of 1038 x 782.
        EXPECT_EQ(comic->getBorder()->getWidth(), c.width + 14);
        EXPECT_EQ(comic->getBorder()->getHeight(), c.height + 14);
    }
}

// A border is expected where the screen is larger than the comic in either direction; 1024 x 768
// and 800 x 600 are filled exactly and have none.
INSTANTIATE_TEST_SUITE_P(
    Screens, ComicLayout,
    testing::Values(LayoutCase{1024, 768, 1024, 768, false, false}, LayoutCase{1366, 768, 1024, 768, true, false},
                    LayoutCase{1280, 1024, 1024, 768, true, false}, LayoutCase{800, 600, 800, 600, false, true}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        // Google Test allows only letters, digits and underscores in these names, hence "1024x768"
        // without spaces.
        return std::to_string(info.param.screenWidth) + "x" + std::to_string(info.param.screenHeight);
    });

} // namespace
