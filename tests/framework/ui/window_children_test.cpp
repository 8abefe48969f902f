/*
 * Checks how a window keeps its list of children: order, queued reorders, updates and deletion.
 * The list runs front to back, while updates and drawing go back to front. Queued raises and
 * lowers wait until the whole subtree has been updated, whereas the direct calls move a child at
 * once. A parent does not own its children, so either may be deleted first, and a deleted window
 * has to vanish from every list and queue it stood in. Probes write their updates and draws to a
 * shared log, and their callbacks change the tree in the middle of an update.
 */
#include "framework/ui/window.h"

#include "tests/framework/ui/window_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowChildrenTest : public WindowTest {
protected:
    // Returns a copy, so a result is a snapshot that later reorders do not alter.
    std::vector<OGUI::Window*> order() const { return parent.children(); }

    // Declared before the probes that hold its address, so it outlives them.
    std::vector<std::string> log;
    Probe parent{"parent", &log};
    Probe a{"a", &log}, b{"b", &log}, c{"c", &log};
};

} // namespace

TEST_F(WindowChildrenTest, NewChildrenGoInFrontOfOrdinaryOnesAndBehindThoseThatStayOnTop)
{
    Probe top1("top1"), top2("top2");
    top1.setStaysOnTop(true);
    top2.setStaysOnTop(true);
    parent.addChild(&a);
    parent.addChild(&top1);
    // b passes a but stops behind top1, although it is the newest.
    parent.addChild(&b);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&top1, &b, &a}));
    parent.addChild(&top2);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&top2, &top1, &b, &a}));
    EXPECT_EQ(b.getParent(), &parent);

    Probe onlyTop("parent2");
    onlyTop.addChild(&top1);
    // There is no ordinary child to go in front of, so c ends up last.
    onlyTop.addChild(&c);
    EXPECT_EQ(onlyTop.children(), (std::vector<OGUI::Window*>{&top1, &c})) << "all stay on top: to the back";
    onlyTop.removeChild(&top1);
    onlyTop.removeChild(&c);
}

TEST_F(WindowChildrenTest, AddingAtTheBottomSetsNoParent)
{
    parent.addChild(&a);
    // The list and the parent pointer are separate: b is updated and drawn with the others, yet
    // does not know its parent.
    parent.addChildAtBottom(&b);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a, &b}));
    EXPECT_EQ(b.getParent(), nullptr);
}

TEST_F(WindowChildrenTest, RemovingTakesOutEveryOccurrenceAndClearsTheParent)
{
    parent.addChild(&a);
    parent.addChild(&b);
    // Now a stands in the list twice, as b a a, and a single removal has to drop both entries.
    parent.addChildAtBottom(&a);
    parent.removeChild(&a);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&b}));
    EXPECT_EQ(a.getParent(), nullptr);
}

TEST_F(WindowChildrenTest, ARemovedChildLeavesTheReorderQueuesToo)
{
    parent.addChild(&a);
    parent.addChild(&b);
    parent.queueRaise(&a);
    parent.queueLower(&a);
    // Both queues must forget a as well. Moving a window that is no child adds it to the list, so
    // a leftover entry would put it back at the next update.
    parent.removeChild(&a);
    parent.updateAll();
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&b})) << "a queued reorder does not bring it back";
}

TEST_F(WindowChildrenTest, ImmediateReordersMoveEveryOccurrence)
{
    parent.addChild(&a);
    parent.addChild(&b);
    parent.addChild(&c); // c b a
    parent.bringChildToFront(&a);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a, &c, &b}));
    parent.sendChildToBack(&c);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a, &b, &c}));
    parent.bringChildToFront(nullptr);
    EXPECT_EQ(order().size(), 3u);

    Probe stranger("stranger");
    parent.bringChildToFront(&stranger);
    EXPECT_EQ(order().front(), &stranger) << "a window that was not a child becomes one";
    EXPECT_EQ(stranger.getParent(), nullptr);
    parent.removeChild(&stranger);
}

TEST_F(WindowChildrenTest, QueuedRaisesApplyBeforeLowersEachInQueueOrder)
{
    parent.addChild(&a);
    parent.addChild(&b);
    parent.addChild(&c); // c b a
    // Queued first but applied after both raises, because the kind of request goes before the time
    // it was made.
    parent.queueLower(&c);
    parent.queueRaise(&a);
    parent.queueRaise(&b);
    parent.queueRaise(nullptr);
    parent.lowerChildByName("b");
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&c, &b, &a})) << "nothing moves before the update";
    parent.updateAll();
    // raise a: a c b; raise b: b a c; lower c: b a c; lower b: a c b
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a, &c, &b}));
}

TEST_F(WindowChildrenTest, ARaiseByNameDuringTheUpdateTakesEffectAfterTheSubtreeAndBeforeDrawing)
{
    parent.addChild(&a);
    parent.addChild(&b); // b a; updated back to front: a, b
    a.onUpdate = [this] { parent.raiseChildByName("a"); };
    parent.updateAll();
    // a asks to be raised while b is still waiting for its update; the order holds until the pass
    // is over, so b is neither skipped nor updated twice.
    EXPECT_EQ(log, (std::vector<std::string>{"parent:update", "a:update", "b:update"}));
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a, &b}));

    log.clear();
    parent.raiseChildByName("nosuchwindow");
    // Names are matched by case, so "A" finds nobody and nothing is queued.
    parent.raiseChildByName("A");
    parent.updateAll();
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a, &b}));
    parent.draw();
    EXPECT_EQ(log.back(), "a:draw") << "the front child is drawn last";
}

TEST_F(WindowChildrenTest, FindingComparesNamesExactlyAmongDirectChildren)
{
    Probe grandchild("deep");
    parent.addChild(&a);
    a.addChild(&grandchild);
    EXPECT_EQ(parent.findChild("a"), &a);
    EXPECT_EQ(parent.findChild("A"), nullptr);
    EXPECT_EQ(parent.findChild("a "), nullptr);
    EXPECT_EQ(parent.findChild("deep"), nullptr);

    EXPECT_TRUE(parent.setChildVisible("a", false));
    EXPECT_FALSE(a.isVisible());
    // The result tells whether a child of that name was found.
    EXPECT_FALSE(parent.setChildVisible("nosuchwindow", false));
}

TEST_F(WindowChildrenTest, TheUpdateGoesParentFirstThenChildrenBackToFrontAndSkipsHiddenSubtrees)
{
    Probe under("under", &log);
    parent.addChild(&a);
    parent.addChild(&b);
    parent.addChild(&c);
    b.addChild(&under);
    c.setVisible(false);
    log.clear();
    parent.updateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:update", "a:update", "b:update", "under:update"}));

    // Hiding b silences "under" too, though that window is itself still visible.
    b.setVisible(false);
    log.clear();
    parent.updateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:update", "a:update"}));
}

TEST_F(WindowChildrenTest, AHiddenWindowStillLatchesItsFlags)
{
    parent.addChild(&a);
    a.setFocus(true);
    a.setVisible(false);
    // The hidden window gets no update of its own, but its focus flag must still be copied for the
    // frame, or it would be out of date when the window is shown again.
    parent.updateAll();
    EXPECT_TRUE(a.focusedAtFrameStart());
}

TEST_F(WindowChildrenTest, ADeletedWindowLeavesItsParentAndItsChildrenLiveOn)
{
    auto middle = std::make_unique<Probe>("middle", &log);
    parent.addChild(middle.get());
    middle->addChild(&a);
    middle->addChild(&b);
    parent.queueRaise(middle.get());
    middle.reset();
    EXPECT_TRUE(order().empty());
    EXPECT_EQ(a.getParent(), nullptr);
    EXPECT_EQ(b.getParent(), nullptr);
    parent.updateAll(); // the queued raise is gone with it
    EXPECT_TRUE(order().empty());
    // Without a parent, a can be updated as the top of its own tree.
    a.updateAll();
    EXPECT_EQ(log.back(), "a:update");
}

TEST_F(WindowChildrenTest, ADeletedWindowLeavesListsItStoodInWithoutAParentPointer)
{
    Probe other("other");
    auto w = std::make_unique<Probe>("w");
    parent.addChild(w.get());
    // Moving w to the front of a second window lists it there without changing its parent pointer,
    // so following that pointer on deletion would not find this entry, the one at the bottom or
    // the two queues.
    other.bringChildToFront(w.get());
    other.addChildAtBottom(w.get());
    other.queueLower(w.get());
    Probe third("third");
    third.queueRaise(w.get());
    w.reset();
    EXPECT_TRUE(parent.children().empty());
    EXPECT_TRUE(other.children().empty());
    // Applies whatever is left in the queues; an entry for the deleted window would show up here.
    other.updateAll();
    third.updateAll();
    EXPECT_TRUE(third.children().empty());
}

TEST_F(WindowChildrenTest, DeletingTheParentFirstLeavesTheChildSafeToDelete)
{
    auto p = std::make_unique<Probe>("p");
    auto child = std::make_unique<Probe>("child");
    p->addChild(child.get());
    // Has to clear the parent pointer of the child, or the child's own destructor would reach into
    // a deleted window.
    p.reset();
    EXPECT_EQ(child->getParent(), nullptr);
    child.reset();
}

TEST_F(WindowChildrenTest, AWindowCannotGoInsideItselfOrItsDescendants)
{
    LogCapture capture;
    parent.addChild(&a);
    a.addChild(&b);
    // Three refusals follow: a window into itself, into its grandchild, and into its own child
    // through the bottom insert. The null after them gets a different message.
    parent.addChild(&parent);
    b.addChild(&parent);
    b.insertChildAtBottom(&a);
    parent.addChild(nullptr);
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a}));
    EXPECT_TRUE(b.children().empty());
    EXPECT_EQ(capture.count("cannot go inside itself"), 3);
    EXPECT_EQ(capture.count("no window given"), 1);
    // With a loop in the tree this update would never end.
    parent.updateAll();
}

TEST_F(WindowChildrenTest, UpdatesThatDeleteOrAddWindowsSkipTheDeletedAndKeepGoing)
{
    auto victim = std::make_unique<Probe>("victim", &log);
    Probe newcomer("newcomer", &log);
    parent.addChild(victim.get());
    parent.addChild(&b);
    parent.addChild(&a); // a b victim; updated victim, b, a
    // The newcomer joins in front during the pass but is not updated in it, as the log below
    // shows.
    victim->onUpdate = [&] { parent.addChild(&newcomer); };
    b.onUpdate = [&] { victim.reset(); };
    // c was never a child here, so removing it in the middle of the pass must change nothing.
    a.onUpdate = [&] { parent.removeChild(&c); };

    parent.updateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:update", "victim:update", "b:update", "a:update"}));
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&newcomer, &a, &b}));

    // A sibling not yet updated is deleted by one updated before it.
    log.clear();
    auto later = std::make_unique<Probe>("later", &log);
    parent.addChild(later.get()); // updated last
    // b stands at the back and is updated first, so it deletes "later" before the pass gets there;
    // that entry must be skipped and the rest still updated.
    b.onUpdate = [&] { later.reset(); };
    parent.updateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:update", "b:update", "a:update", "newcomer:update"}));
}

TEST_F(WindowChildrenTest, AChildUpdateThatDeletesTheNextSiblingInTheQueueIsSafe)
{
    auto queued = std::make_unique<Probe>("queued");
    parent.addChild(queued.get());
    parent.addChild(&a);
    a.onUpdate = [&] {
        // The raise is queued and its window deleted within the same callback, before the queue is
        // applied at the end of the pass.
        parent.queueRaise(queued.get());
        queued.reset();
    };
    parent.updateAll();
    EXPECT_EQ(order(), (std::vector<OGUI::Window*>{&a}));
}
