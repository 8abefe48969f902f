// Transitions driven step by step through a small window tree, with a host that
// queues chained transitions and attaches them at the next step as the application does.
#include "framework/ui/transition.h"

#include "framework/core/frame_timer.h"
#include "framework/ui/window.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/window_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <utility>

namespace {

using OGUI::Transition;
using OGUI::TransitionType;
using OGUI::Window;

// An exact binary fraction, so that durations of whole steps end at the step they should.
constexpr double kStep = 1.0 / 64;

// The queue owns the transitions in it until attachQueued hands them to their windows.
class QueueHost : public TestHost {
public:
    ~QueueHost() override
    {
        // Each entry leaves the queue before its transition is deleted, and the loop tests the
        // queue anew, so an entry added during a delete would be freed as well.
        while (!queue.empty()) {
            Transition* t = queue.front().first;
            queue.pop_front();
            delete t;
        }
    }
    void queueTransition(Transition* t, Window* target) override { queue.emplace_back(t, target); }
    Window* root() const override { return rootWindow; }

    // What the application does early in every step, before it updates the tree.
    void attachQueued()
    {
        while (!queue.empty()) {
            // The pair is copied, as a reference into the queue would dangle after pop_front. It
            // is popped before it is attached because setTransition can replace a running
            // transition, whose chain then joins this same queue and is attached in the same pass.
            auto [t, target] = queue.front();
            queue.pop_front();
            target->setTransition(t);
        }
    }

    std::deque<std::pair<Transition*, Window*>> queue;
    // Not owned. Null means that there is no root, and slides then measure against the host's
    // screen.
    Window* rootWindow = nullptr;
};

// Counts its deletions, so a test can tell that every link of a chain went exactly once.
class Counted : public Transition {
public:
    explicit Counted(int& deaths) : deaths_(deaths) {}
    ~Counted() override { ++deaths_; }

private:
    // A reference to the test's counter, which therefore has to outlive each Counted object, those
    // still held by a window or the queue included.
    int& deaths_;
};

// The caller gets a bare pointer and passes the ownership on, to a window with setTransition or to
// another transition with setNext.
Transition* made(int type, double seconds)
{
    auto* t = new Transition;
    t->setType(type);
    t->setDuration(seconds);
    return t;
}

// The tree is a root that fills the host's 800 x 600 with two children of 200 x 100: a, visible at
// (100, 0), and b, hidden, which serves as the target of chains.
class TransitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        Window::setHost(&host);
        FrameTimer::instance()->setDelta(kStep);
        root.setParentSize(host.width, host.height);
        root.setParentOrigin(0, 0);
        root.setRelativeMargin(0, 0);
        root.setRelativeSize(1.0, 1.0);
        host.rootWindow = &root;
        for (Window* w : {&a, &b}) {
            w->setSize(200, 100);
            root.addChild(w);
        }
        a.setMargin(100, 0);
        b.setVisible(false);
        // One update lays the tree out, so that positions and alphas are valid before a test
        // attaches its first transition.
        root.updateAll();
    }

    void TearDown() override
    {
        // The flag belongs to the class and not to an object, so a test that sets it would change
        // the ones that run after it.
        Transition::setTearingDown(false);
        Window::setHost(nullptr);
    }

    // One step of the application: queued transitions attach, then the tree updates.
    void step(int count = 1)
    {
        // The order matters: a transition queued during one step's update is attached at the start
        // of the next, and gets its first update in that same step.
        for (int i = 0; i < count; ++i) {
            host.attachQueued();
            root.updateAll();
        }
    }

    // Steps until the window no longer holds a transition; the number of steps taken.
    int stepsUntilDone(Window& w, int limit = 200)
    {
        // The count includes the step in which the window drops the finished transition, so it is
        // one more than the steps the duration takes. The limit ends the loop if a transition
        // never finishes.
        int steps = 0;
        while (w.getTransition() && steps < limit) {
            step();
            ++steps;
        }
        return steps;
    }

    QueueHost host;
    // Members are destroyed in reverse order, so the children go before the root and the host goes
    // last.
    Window root, a, b;
};

} // namespace

TEST_F(TransitionTest, TheTypeDecidesTheVisibilityAtTheEnd)
{
    // Indexed by the type's code, 0 to 10, so a new type needs its entry here and a wider loop.
    const bool hides[] = {false, false, true, false, true, true, false, true, false, false, true};
    for (int code = 0; code <= 10; ++code) {
        // The case before may have hidden the window.
        a.setVisible(true);
        Transition* t = made(code, 0.05);
        EXPECT_EQ(t->hidesAtEnd(), hides[code]) << code;
        a.setTransition(t);
        // The window deletes the transition when it drops it, so t must not be used from here on.
        stepsUntilDone(a);
        EXPECT_EQ(a.isVisible(), !hides[code]) << code;
    }
}

TEST_F(TransitionTest, UnknownTypesAreLoggedAndOnlyWait)
{
    LogCapture log;
    Transition t;
    t.setType(42);
    t.setSecondType(-3);
    EXPECT_EQ(t.getType(), TransitionType::Wait);
    EXPECT_EQ(t.getSecondType(), TransitionType::Wait);
    EXPECT_FALSE(t.hidesAtEnd());
    // One entry for each setter: the second type is checked just like the first.
    EXPECT_EQ(log.count("unknown"), 2);
}

TEST_F(TransitionTest, ShortDurationsAreRaisedToTheMinimum)
{
    const struct {
        double given, kept;
    } cases[] = {{0, 0.05},
                 {-2, 0.05},
                 {0.03, 0.05},
                 {0.05, 0.05},
                 {0.2, 0.2},
                 {std::nan(""), 0.05},
                 {std::numeric_limits<double>::infinity(), 0.05}};
    for (const auto& c : cases) {
        Transition t;
        t.setDuration(c.given);
        EXPECT_EQ(t.getDuration(), c.kept) << c.given;
    }
}

TEST_F(TransitionTest, ADurationOfZeroLastsFourStepsOf16Ms)
{
    FrameTimer::instance()->setDelta(0.016);
    // The zero becomes 0.05 s. Three steps make 0.048 s, which is too short, and the fourth makes
    // 0.064 s.
    a.setTransition(made(TransitionType::Wait, 0));
    for (int i = 1; i <= 3; ++i) {
        step();
        EXPECT_FALSE(a.getTransition()->isFinished()) << i;
    }
    step();
    EXPECT_TRUE(a.getTransition()->isFinished());
    // The end takes two steps: the transition finishes in one update, and the window applies the
    // visibility and lets go of it in the next.
    step();
    EXPECT_EQ(a.getTransition(), nullptr);
}

TEST_F(TransitionTest, PlainShowAndHideFinishAtTheFirstUpdateWhateverTheDuration)
{
    for (int code : {TransitionType::Show, TransitionType::Hide}) {
        // The window starts in the state opposite to the one the transition should leave it in, so
        // the last check can't pass by chance.
        a.setVisible(code == TransitionType::Hide);
        Transition* t = made(code, 1.0);
        a.setTransition(t);
        EXPECT_TRUE(a.isVisible()) << "attaching shows the window";
        step();
        // t is still valid here, since the window holds a finished transition until its next
        // update.
        EXPECT_TRUE(t->isFinished()) << code;
        step();
        EXPECT_EQ(a.getTransition(), nullptr);
        EXPECT_EQ(a.isVisible(), code == TransitionType::Show);
    }
    // Either field ends it at once; the visibility follows the first type only.
    Transition* t = made(TransitionType::FadeIn, 1.0);
    t->setSecondType(TransitionType::Hide);
    a.setTransition(t);
    // One step to finish and one for the window to drop it, although the duration is a whole
    // second.
    step(2);
    EXPECT_EQ(a.getTransition(), nullptr);
    EXPECT_TRUE(a.isVisible());
}

TEST_F(TransitionTest, WaitingTypesLastTheirDurationUntouched)
{
    // Eight steps of 1/64 s are exactly the duration, so it is unfinished after seven and finished
    // after eight, with no rounding in between.
    a.setTransition(made(TransitionType::WaitHidden, 8 * kStep));
    step(7);
    EXPECT_FALSE(a.getTransition()->isFinished());
    EXPECT_EQ(a.getX(), 100);
    EXPECT_NEAR(a.getTransition()->getProgress(), 7.0 / 8, 1e-12);
    step();
    EXPECT_TRUE(a.getTransition()->isFinished());
    EXPECT_TRUE(a.isVisible()) << "hidden only when the window sees the end";
    step();
    EXPECT_FALSE(a.isVisible());
}

TEST_F(TransitionTest, AlphaRampsRunFromAndToTheWindowsOwnAlphaAndCarryItsChildren)
{
    Window child;
    a.addChild(&child);
    a.setAlpha(0.5);
    struct Case {
        int type;
        double atAttach, afterTwo, atEnd;
        // The ramp scales the window's own 0.5. After two of eight steps AlphaIn gives 0.5 * 2/8 =
        // 0.125 and AlphaOut gives 0.5 * 6/8 = 0.375.
        bool visibleAfter;
    } cases[] = {{TransitionType::AlphaIn, 0.0, 0.125, 0.5, true}, {TransitionType::AlphaOut, 0.5, 0.375, 0.0, false}};
    for (const Case& c : cases) {
        a.setVisible(true);
        step();
        a.setTransition(made(c.type, 8 * kStep));
        // Read before any update: attaching alone already sets the starting alpha, so a window
        // fading in doesn't flash at full strength for a frame.
        EXPECT_DOUBLE_EQ(a.getEffectiveAlpha(), c.atAttach) << c.type;
        step(2);
        EXPECT_DOUBLE_EQ(a.getEffectiveAlpha(), c.afterTwo) << c.type;
        EXPECT_DOUBLE_EQ(child.getEffectiveAlpha(), c.afterTwo) << "children fade in the same frame";
        step(6);
        EXPECT_DOUBLE_EQ(a.getEffectiveAlpha(), c.atEnd) << c.type;
        // The ninth step is the one in which the window drops the transition and takes on the
        // final visibility.
        step();
        EXPECT_EQ(a.isVisible(), c.visibleAfter) << c.type;
    }
    a.setVisible(true);
    step();
    EXPECT_DOUBLE_EQ(a.getEffectiveAlpha(), 0.5) << "the layout restores the alpha once the ramp is over";
}

// a: 200 x 100 at (100, 0) in a root of 800 x 600.
TEST_F(TransitionTest, ASlideOutCarriesTheWindowJustOffTheRootAlongTheAngle)
{
    const struct {
        // In degrees, anticlockwise from the right. At 45 the root's top is 100 pixels away and
        // its right edge 700, so the shorter way decides and the window moves 100 along both axes,
        // to (200, -100).
        double angle;
        int x, y;
    } cases[] = {
        {90, 100, -100},                   // up: the bottom edge reaches the root's top
        {0, 800, 0},                       // right: the left edge reaches the root's right
        {180, -200, 0},                    // left: the right edge reaches the root's left
        {270, 100, 600},                   // down
        {-90, 100, 600}, {450, 100, -100}, // more than a turn is the same direction
        {45, 200, -100},                   // diagonal: the nearer edge decides
    };
    for (const auto& c : cases) {
        a.setVisible(true);
        // The slide before left the window off the root. With no transition this step lays it out
        // at (100, 0) again, the place the next slide starts from.
        step();
        Transition* t = made(TransitionType::SlideOut, 8 * kStep);
        t->setSlideAngle(c.angle);
        a.setTransition(t);
        step(8);
        EXPECT_EQ(a.getX(), c.x) << c.angle;
        EXPECT_EQ(a.getY(), c.y) << c.angle;
        step();
        EXPECT_FALSE(a.isVisible()) << c.angle;
    }
}

TEST_F(TransitionTest, SlidesOutAccelerateAndInDecelerate)
{
    Transition* out = made(TransitionType::SlideOut, 8 * kStep);
    out->setSlideAngle(90);
    a.setTransition(out);
    step(4);
    // Sliding out covers the square of the progress: (4/8)^2 = 0.25 of the 100 pixels up.
    EXPECT_EQ(a.getY(), -25) << "a quarter of the way at half time";

    // Drops the unfinished slide, and the step after it puts the window back at its margin.
    a.setTransition(nullptr);
    step();
    Transition* in = made(TransitionType::SlideIn, 8 * kStep);
    in->setSlideAngle(0);
    a.setTransition(in);
    EXPECT_EQ(a.getY(), -2000) << "off the screen until the first update places it";
    step();
    EXPECT_EQ(a.getY(), 0);
    // After one of eight steps sqrt(1/8), about 0.35 of the 700 pixels, is covered. The window is
    // near 553, still more than half the way out.
    EXPECT_GT(a.getX(), 100 + 350);
    step(3);
    // sqrt(1/2) of the 700 pixels to the root's right edge covered at half time.
    EXPECT_EQ(a.getX(), 305);
    step(4);
    EXPECT_EQ(a.getX(), 100);
    step();
    EXPECT_EQ(a.getTransition(), nullptr);
    EXPECT_TRUE(a.isVisible());
}

TEST_F(TransitionTest, WithoutARootTheScreenIsTheAreaToLeave)
{
    // The root and the host's screen have the same size here, so the expected place is the 800 of
    // the slide to the right above. What is tested is that a null root falls back to the screen.
    host.rootWindow = nullptr;
    Transition* t = made(TransitionType::SlideOut, 8 * kStep);
    t->setSlideAngle(0);
    a.setTransition(t);
    step(8);
    EXPECT_EQ(a.getX(), host.width);
}

TEST_F(TransitionTest, ASecondEffectRunsWithTheFirst)
{
    Transition* t = made(TransitionType::FadeOut, 8 * kStep);
    t->setSecondType(TransitionType::AlphaOut);
    a.setTransition(t);
    step(4);
    EXPECT_DOUBLE_EQ(a.getEffectiveAlpha(), 0.5);
    // Four steps to finish and one for the window to hide.
    step(5);
    EXPECT_FALSE(a.isVisible());

    a.setVisible(true);
    t = made(TransitionType::AlphaIn, 8 * kStep);
    t->setSecondType(TransitionType::SlideOut);
    t->setSlideAngle(90);
    a.setTransition(t);
    step(8);
    // The slide that runs as the second effect has carried the window off the root, yet it stays
    // visible, because hiding follows the first type, AlphaIn.
    EXPECT_EQ(a.getY(), -100);
    EXPECT_DOUBLE_EQ(a.getEffectiveAlpha(), 1.0);
    step();
    EXPECT_TRUE(a.isVisible()) << "the first type decides";
}

TEST_F(TransitionTest, AFadeOutChainedToAFadeInHandsTheNextScreenOver)
{
    FrameTimer::instance()->setDelta(0.016);
    Transition* out = made(TransitionType::FadeOut, 0.25);
    Transition* in = made(TransitionType::FadeIn, 0.25);
    out->setNext(in);
    out->setNextWindow(&b);
    a.setTransition(out);
    // 15 steps of 16 ms are 0.24 s, just under the 0.25 s, and the sixteenth finishes the fade
    // with 0.256 s.
    step(15);
    EXPECT_TRUE(host.queue.empty());
    step();
    ASSERT_EQ(host.queue.size(), 1u) << "queued the step the first one finishes";
    EXPECT_EQ(host.queue.front().first, in);
    EXPECT_EQ(host.queue.front().second, &b);
    // The link is cut when the chain is queued. Otherwise the first transition would delete the
    // second while the queue still holds it.
    EXPECT_EQ(out->getNext(), nullptr);
    EXPECT_FALSE(b.isVisible());

    // In this one step b gets its transition and becomes visible before the tree update hides a,
    // so there is no frame with neither.
    step();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(b.getTransition(), in);
    EXPECT_TRUE(b.isVisible());
    EXPECT_GT(in->getProgress(), 0.0) << "it ran in the step it was attached";
    // One of its 16 steps is already done, so 15 more finish it and one more drops it.
    EXPECT_EQ(stepsUntilDone(b), 16);
    EXPECT_TRUE(b.isVisible());
    EXPECT_TRUE(host.queue.empty());
}

TEST_F(TransitionTest, APlainShowHandsItsChainOverAtTheFirstUpdate)
{
    Transition* t = made(TransitionType::Show, 1.0);
    t->setNext(made(TransitionType::Show, 1.0));
    t->setNextWindow(&b);
    a.setTransition(t);
    // The transition left in the queue is deleted by the host's destructor.
    step();
    EXPECT_EQ(host.queue.size(), 1u);
}

TEST_F(TransitionTest, ReplacingARunningTransitionStillStartsItsChain)
{
    Transition* next = made(TransitionType::FadeIn, 0.25);
    Transition* t = made(TransitionType::FadeOut, 1.0);
    t->setNext(next);
    t->setNextWindow(&b);
    a.setTransition(t);
    step(3);
    // Three steps are far from the whole second, so it is the replacement and not the end of the
    // fade that queues the chain.
    a.setTransition(made(TransitionType::Show, 0));
    ASSERT_EQ(host.queue.size(), 1u);
    EXPECT_EQ(host.queue.front().first, next);
    step();
    EXPECT_EQ(b.getTransition(), next);
}

TEST_F(TransitionTest, AChainWithoutAWindowGoesWithItsPredecessor)
{
    int deaths = 0;
    Transition* t = made(TransitionType::Wait, 0.05);
    // No window is named for the chained transition, so it can't be queued, and the one before it
    // keeps the ownership and deletes it.
    t->setNext(new Counted(deaths));
    a.setTransition(t);
    stepsUntilDone(a);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(host.queue.empty());
}

TEST_F(TransitionTest, SettingAnotherChainedTransitionDeletesTheOneBeforeOnce)
{
    LogCapture log;
    int deaths = 0;
    auto* first = new Counted(deaths);
    auto* second = new Counted(deaths);
    {
        // t lives on the stack and belongs to no window, so leaving this block is what deletes the
        // chain.
        Transition t;
        t.setNext(first);
        // Deleting the old one without comparing the pointers would leave t with a dangling link
        // to the same object.
        t.setNext(first);
        EXPECT_EQ(deaths, 0) << "the same one again stays";
        t.setNext(second);
        EXPECT_EQ(deaths, 1);

        // A chain that leads back into t would own t and be owned by it.
        auto* third = new Counted(deaths);
        second->setNext(third);
        // t already leads to second and on to third, so this link would close a ring. The setter
        // has to look along the whole chain and not just at its own object.
        third->setNext(&t);
        EXPECT_TRUE(log.contains("back into itself"));
        EXPECT_EQ(third->getNext(), nullptr);
        t.setNext(&t);
        EXPECT_EQ(t.getNext(), second);
    }
    // first went when it was replaced, second and third with t.
    EXPECT_EQ(deaths, 3);
}

TEST_F(TransitionTest, DeletingAWindowWithARunningChainStartsTheChainOnItsTarget)
{
    int deaths = 0;
    Window c;
    root.addChild(&c);
    auto doomed = std::make_unique<Window>();
    root.addChild(doomed.get());
    Transition* t = made(TransitionType::FadeOut, 1.0);
    // t is a plain Transition, so the counter covers the two chained links alone and ends at 2.
    auto* second = new Counted(deaths);
    second->setType(TransitionType::Show);
    second->setNext(new Counted(deaths));
    second->setNextWindow(&c);
    t->setNext(second);
    t->setNextWindow(&b);
    doomed->setTransition(t);
    step(2);
    // Deleting the window deletes its running transition, which has to queue second for b on the
    // way out.
    doomed.reset();
    ASSERT_EQ(host.queue.size(), 1u);
    step();
    EXPECT_EQ(b.getTransition(), second);
    // One step does all this: second is attached to b, finishes in its first update because it is
    // a Show, and queues the third link for c.
    EXPECT_EQ(host.queue.size(), 1u) << "the second link finished and handed on the third";
    step(3);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(c.getTransition(), nullptr);
}

TEST_F(TransitionTest, TearingDownDeletesEveryChainInsteadOfQueuingIt)
{
    int deaths = 0;
    // Builds a chain of three counted links, each of the first two naming a target. Outside the
    // teardown the second would be queued when the first goes.
    auto chain = [&](Window* target) {
        auto* t = new Counted(deaths);
        t->setType(TransitionType::FadeOut);
        auto* second = new Counted(deaths);
        second->setNext(new Counted(deaths));
        second->setNextWindow(target);
        t->setNext(second);
        t->setNextWindow(target);
        return t;
    };
    auto doomed = std::make_unique<Window>();
    // This window is not in the root's tree, so the steps below don't advance its transition.
    doomed->setTransition(chain(&b));
    host.queue.emplace_back(chain(&b), &b);
    step(2);
    ASSERT_EQ(host.queue.size(), 0u);

    // Queued again by the application itself, as a deleted screen's chain would be.
    host.queue.emplace_back(chain(&b), &b);
    // Set before the first delete, since each deletion asks at that moment whether to queue its
    // chain or to delete it.
    Transition::setTearingDown(true);
    doomed.reset();
    b.setTransition(nullptr);
    EXPECT_EQ(host.queue.size(), 1u) << "nothing joined the one queued before";
    // The application empties a copy of its queue; nothing may land in the original.
    std::deque<std::pair<Transition*, Window*>> copy;
    // The swap leaves the host's queue empty, so anything a delete queues would show up there.
    copy.swap(host.queue);
    for (auto& entry : copy)
        delete entry.first;
    EXPECT_TRUE(host.queue.empty());
    // Three chains of three links: one on the deleted window, one on b and one from the queue.
    EXPECT_EQ(deaths, 9);
}

TEST_F(TransitionTest, ADetachedTransitionOnlyCounts)
{
    Transition t;
    t.setType(TransitionType::SlideIn);
    // With no window to act on, the calls below must do nothing to any window and must not
    // dereference the null pointer.
    t.attach(nullptr);
    t.update();
    t.drawOverlay();
    t.applyEndVisibility();
    EXPECT_FALSE(t.isFinished());
}

namespace {

// The fade overlay covers the window's parent area in the transition's colour.
class TransitionOverlayTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        host.width = host.height = kSize;
        Window::setHost(&host);
        FrameTimer::instance()->setDelta(kStep);
        root.setParentSize(kSize, kSize);
        root.setParentOrigin(0, 0);
        root.setRelativeSize(1, 1);
        // The panel covers 20 to 120 across and 30 to 90 down. The window in it is just 10 x 10,
        // which tells a cover of the parent from a cover of the window itself.
        panel.setSize(100, 60);
        panel.setMargin(20, 30);
        w.setSize(10, 10);
        root.addChild(&panel);
        panel.addChild(&w);
        root.updateAll();
    }
    void TearDown() override
    {
        // The transition goes while the host and the renderer are still set up, and the base
        // fixture is torn down last.
        w.setTransition(nullptr);
        Window::setHost(nullptr);
        DrawTest::TearDown();
    }

    TestHost host;
    Window root, panel, w;
};

} // namespace

TEST_F(TransitionOverlayTest, FadesCoverTheParentInTheirColourAtTheirProgress)
{
    const struct {
        int type;
        double r, g, b;
        int steps;
        Rgba seen;
    } cases[] = {
        {TransitionType::FadeOut, 0, 0, 1, 4, {0, 0, 128, 255}},
        {TransitionType::FadeOut, 0, 1, 0, 8, kGreen},
        {TransitionType::FadeIn, 1, 0, 0, 2, {191, 0, 0, 255}},
        {TransitionType::FadeIn, 1, 1, 1, 0, kWhite},
    };
    for (const auto& c : cases) {
        clear(kBlack);
        Transition* t = made(c.type, 8 * kStep);
        t->setColour(c.r, c.g, c.b);
        // This also deletes the transition of the case before, so each t is valid for its own
        // round alone.
        w.setTransition(t);
        for (int i = 0; i < c.steps; ++i)
            root.updateAll();
        t->drawOverlay();
        const Box box = paintedBox();
        EXPECT_EQ(box.left, 20) << c.type;
        EXPECT_EQ(box.top, 30);
        EXPECT_EQ(box.right, 120);
        EXPECT_EQ(box.bottom, 90);
        EXPECT_TRUE(nearColour(pixel(60, 60), c.seen, 2));
    }
}

TEST_F(TransitionOverlayTest, OtherEffectsDrawNoOverlay)
{
    for (int type : {TransitionType::Wait, TransitionType::AlphaOut, TransitionType::SlideIn}) {
        Transition* t = made(type, 8 * kStep);
        // A colour is set all the same, so that the type alone has to keep the overlay away.
        t->setColour(1, 1, 1);
        w.setTransition(t);
        root.updateAll();
        t->drawOverlay();
        EXPECT_TRUE(paintedBox().empty()) << type;
    }
}
