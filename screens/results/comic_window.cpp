/*
 * Tells a comic with two frames that take turns, the new page fading in above the old one.
 * onFocusGained() starts at page 0, and arrow clicks reach buttonClicked(), which turns pages
 * until the last one and then calls finish(). isSettled() guards the clicks, so a page turn cannot
 * begin during another. The page list is read from the play screen's level each time it is needed,
 * so play_ and endComic_ must be set before the window gets the keyboard.
 */
#include "screens/results/comic_window.h"

#include "backend/kptk.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/graphic_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/results/comic_frame_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr const char* kArrowCell = "big_arrow_button_right";
constexpr double kArrowDownShade = 0.8;
constexpr int kArrowMargin = 4;
constexpr int kLargeFrame = 1;
// The border's bands lie just outside the comic.
constexpr int kBorderGrowth = 2 * OGUI::FancyWindow::Border;

// pages() returns a reference, so its empty answer must be a vector that outlives the call.
const std::vector<std::string> kNoPages;

} // namespace

ComicWindow::ComicWindow()
    : frameA_(std::make_unique<ComicFrameWindow>()),
      frameB_(std::make_unique<ComicFrameWindow>()),
      arrow_(std::make_unique<OGUI::GraphicButton>()),
      current_(frameA_.get())
{
    const Options& options = *Options::instance();
    setName(screen_names::kComic);
    setKeepFocus(false);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(options.getLayoutWidth(), options.getLayoutHeight());
    setVirtualLeft(0);
    setVirtualRight(options.getLayoutWidth());
    setVirtualTop(0);
    setVirtualBottom(options.getLayoutHeight());

    // The frames go in before the arrow and the border so that both lie above the pages;
    // turnPage() restores that order.
    addChild(frameA_.get());
    addChild(frameB_.get());
    buildArrow();
    buildBorder();
}

// The children's owners are members, destroyed before the Window base, so they are detached here
// first. The border may never have been made.
ComicWindow::~ComicWindow()
{
    if (border_)
        removeChild(border_.get());
    removeChild(arrow_.get());
    removeChild(frameB_.get());
    removeChild(frameA_.get());
}

void ComicWindow::buildArrow()
{
    // One picture serves all four states; a pressed arrow differs only by being darkened to 0.8.
    arrow_->setImages(kArrowCell, kArrowCell, kArrowCell, kArrowCell);
    arrow_->setDownColour(kArrowDownShade, kArrowDownShade, kArrowDownShade, 1.0);
    placeAbsolute(*arrow_, Anchor::Right, Anchor::Bottom, kArrowMargin, kArrowMargin);
    if (Options::instance()->isSmallScreen())
        arrow_->setSize(kSmallArrowSize, kSmallArrowSize);
    addChild(arrow_.get());
    arrow_->setListener(this);
}

void ComicWindow::buildBorder()
{
    const Options& options = *Options::instance();
    // The border is left out only if the comic covers the screen both ways; a screen larger in one
    // direction is enough to need it.
    if (getWidth() >= options.getScreenWidth() && getHeight() >= options.getScreenHeight())
        return;
    border_ = std::make_unique<OGUI::FancyWindow>(kLargeFrame, false, "");
    placeAbsolute(*border_, Anchor::Centre, Anchor::Centre, 0, 0);
    border_->setSize(getWidth() + kBorderGrowth, getHeight() + kBorderGrowth);
    // The border lies above the arrow and would otherwise take its clicks.
    border_->setIgnoreMouse(true);
    border_->setFillBackground(false);
    border_->setOversized(true);
    addChild(border_.get());
}

// Two visible frames mean a page is fading in, and two hidden ones mean nothing shows; both count
// as unsettled.
bool ComicWindow::isSettled() const
{
    return frameA_->isVisible() != frameB_->isVisible() && !frameA_->getTransition() && !frameB_->getTransition();
}

const std::vector<std::string>& ComicWindow::pages() const
{
    const Level* level = play_ ? play_->getLevel() : nullptr;
    if (!level)
        return kNoPages;
    return endComic_ ? level->getEndComicPages() : level->getStartComicPages();
}

void ComicWindow::loadPage(ComicFrameWindow& frame) const
{
    const std::vector<std::string>& list = pages();
    // With three pages the valid indices are 0 to 2. Index 3 would be logged as page 4, since the
    // log counts from one.
    if (pageIndex_ < 0 || pageIndex_ >= static_cast<int>(list.size())) {
        KPTK::logText("Comic: the level has no page %d for its %s comic; the page shows blank", pageIndex_ + 1,
                      endComic_ ? "end" : "opening");
        frame.freePicture();
        return;
    }
    frame.showPage(list[pageIndex_]);
}

void ComicWindow::onFocusGained()
{
    OGUI::Window::onFocusGained();
    // A comic told before may have been cut short; it starts afresh.
    frameA_->setTransition(nullptr);
    frameB_->setTransition(nullptr);
    frameB_->setVisible(false);
    frameB_->freePicture();
    frameA_->setVisible(true);
    // Frame A alone is visible now and neither frame has a transition, so isSettled() holds at
    // once.
    current_ = frameA_.get();
    pageIndex_ = 0;
    loadPage(*frameA_);
}

void ComicWindow::update()
{
    // Between two pages nothing may show through from the frame before.
    if (!isSettled() && GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::Window::update();
}

// During a page turn the window claims no point, so the mouse does not find it; buttonClicked()
// makes the same check for clicks that arrive anyway.
bool ComicWindow::containsPoint(int px, int py) const
{
    return isSettled() && OGUI::Window::containsPoint(px, py);
}

bool ComicWindow::containsRelativePoint(double rx, double ry) const
{
    return isSettled() && OGUI::Window::containsRelativePoint(rx, ry);
}

void ComicWindow::draw()
{
    if (GuiManager::exists()) {
        const GuiManager& manager = *GuiManager::instance();
        // Blackens the part of the screen outside the comic, with the window's own alpha so that
        // it fades along with the comic.
        ShapeDrawer::instance()->fillFrame(0, 0, manager.getScreenWidth(), manager.getScreenHeight(), getScreenLeft(),
                                           getScreenTop(), getScreenRight(), getScreenBottom(), 0, 0, 0,
                                           getEffectiveAlpha());
    }
    OGUI::Window::draw();
}

void ComicWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender != arrow_.get() || !isSettled())
        return;
    // With three pages, clicks at index 0 and 1 turn the page and the click at index 2 finishes. A
    // comic without pages finishes at the first click.
    if (pageIndex_ + 1 < static_cast<int>(pages().size()))
        turnPage();
    else
        finish();
}

void ComicWindow::turnPage()
{
    ++pageIndex_;
    // Only called while settled, so exactly one frame is visible and the other is free for the new
    // page.
    ComicFrameWindow& old = frameA_->isVisible() ? *frameA_ : *frameB_;
    ComicFrameWindow& next = &old == frameA_.get() ? *frameB_ : *frameA_;
    auto* hide = new OGUI::Transition;
    hide->setType(OGUI::TransitionType::WaitHidden);
    // The old page waits as long as the new one takes to fade in, so no gap shows behind it; its
    // frame then frees the picture.
    hide->setDuration(kPageSeconds);
    old.setTransition(hide);
    // The new page goes over the old one but stays under the arrow and the border.
    bringChildToFront(&next);
    bringChildToFront(arrow_.get());
    if (border_)
        bringChildToFront(border_.get());
    next.setTransition(screen_transitions::alphaIn(kPageSeconds));
    current_ = &next;
    // pageIndex_ was raised above, so this loads the new page, and the picture is in place before
    // the frame is next drawn.
    loadPage(next);
}

void ComicWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::Window::onTransitionFinished(visibleAtEnd);
    if (visibleAtEnd)
        return;
    // The frames free their pictures only after their own transitions, so when the whole window
    // goes away it has to do so for them.
    frameA_->freePicture();
    frameB_->freePicture();
}
