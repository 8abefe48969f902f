/*
 * Lets the player choose a resolution, colour depth and other display settings, and carries them
 * into Options. onShow() loads the stored values into the list and boxes; clicks and row changes
 * then arrive through the listener methods, which note whether a restart is due. Ok runs
 * confirm(), which saves and then either closes the window or raises a notice, and update() polls
 * that notice for its answer. List rows and modes_ share one index, so they are filled together. A
 * full-screen click may also switch the running window at once.
 */
#include "screens/options/display_window.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/group_box.h"
#include "framework/ui/widgets/list_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/options/display_switch.h"
#include "screens/options/notify_ok_window.h"
#include "screens/options/options_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

#include <cstdlib>

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;
using OGUI::TransitionType;

constexpr int kLargeFrame = 1;
constexpr int kEdge = 30;
constexpr int kOkWidth = 200;
constexpr int kListTop = 70;
constexpr int kListWidth = 180;
constexpr int kListHeight = 290;
constexpr int kBoxLeft = 230;
constexpr int kColourTop = 70;
// Used by both the custom cursor box, which is hidden, and the classic graphics box, so showing
// both would draw one over the other.
constexpr int kGraphicsTop = 120;
constexpr int kFullscreenTop = 170;
constexpr int kVsyncTop = 220;
constexpr int kListFont = 3;
constexpr int kColumnRight = 1000;
constexpr int kColumnFromLeft = 0;
// Larger than any two sizes can differ, so the first row always comes below it.
constexpr int kNoDistance = 100000;
constexpr int kDepth16 = 16;
constexpr int kDepth32 = 32;
// Stored as the saved depth when the chosen mode has neither 16 nor 32 bits.
constexpr int kNoDepth = -1;
constexpr double kCloseSeconds = 0.25;
constexpr double kSlideAngle = 90;

const char* const kRestartText = "Game needs to be restarted for display changes to take effect.";
const char* const kLevelRestartText = "Restart level for changes to take effect.";

// The caller owns the returned box and must still add it to a window. `top` is the pixel margin
// from the window's upper edge.
std::unique_ptr<OGUI::CheckBox> box(const std::string& text, int top, DisplayWindow* listener)
{
    auto made = std::make_unique<OGUI::CheckBox>(OGUI::CheckBox::Big);
    made->setText(text);
    placeAbsolute(*made, Anchor::Left, Anchor::Top, kBoxLeft, top);
    made->setListener(listener);
    return made;
}

std::string rowText(const DisplayMode& mode)
{
    return std::to_string(mode.width) + "x" + std::to_string(mode.height);
}

Options* options()
{
    return Options::instance();
}

DisplayModeList* displayModes()
{
    return DisplayModeList::instance();
}

} // namespace

// Starts without keyboard focus; OptionsWindow::openSubScreen() grants it when it opens the
// window.
DisplayWindow::DisplayWindow() : OGUI::FancyWindow(kLargeFrame, false, "")
{
    setName(screen_names::kDisplay);
    setTitle("Display");
    setKeepFocus(false);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setModal(true);
    buildChildren();
}

// The members own the widgets and addChild() is given plain pointers, so each widget added here
// needs a matching removeChild() in the destructor.
void DisplayWindow::buildChildren()
{
    StringTable* strings = StringTable::instance();
    ok_ = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    ok_->setText(strings->get("ok"));
    ok_->setTooltip(true, strings->get("returntooptions"));
    placeAbsolute(*ok_, Anchor::Right, Anchor::Bottom, kEdge, kEdge);
    ok_->setWidth(kOkWidth);
    ok_->setListener(this);

    resolutionBox_ = std::make_unique<OGUI::GroupBox>();
    placeAbsolute(*resolutionBox_, Anchor::Left, Anchor::Top, kEdge, kListTop);
    resolutionBox_->setSize(kListWidth, kListHeight);

    list_ = std::make_unique<OGUI::ListBox>();
    // The list takes its place and size from the group box, filling it with no margin, so only the
    // box carries pixel measures.
    list_->setRelativePositionFlags(true, true);
    list_->setRelativeSizeFlags(true, true);
    list_->setRelativeMargin(0, 0);
    list_->setRelativeSize(1, 1);
    list_->setFont(Fonts::get(kListFont));
    list_->addColumn(kColumnFromLeft, kColumnRight, 0);
    list_->setKeepSelection(true);
    list_->setSelectionListener(this);
    resolutionBox_->addChild(list_.get());

    colour32_ = box("32-Bit Colour", kColourTop, this);
    customCursor_ = box("Custom Cursor", kGraphicsTop, this);
    customCursor_->setTooltip(true, "Show a custom cursor instead of default system cursor.");
    customCursor_->setVisible(false);
    classic_ = box("Classic Graphics", kGraphicsTop, this);
    classic_->setTooltip(true, "Use graphics from Glom World's original release.");
    classic_->setToggled(false);
    fullscreen_ = box(strings->get("fullscreen"), kFullscreenTop, this);
    vsync_ = box("VSync", kVsyncTop, this);
    vsync_->setTooltip(true, "Turn on to fix screen tearing. Might reduce responsiveness of controls.");

    notice_ = std::make_unique<NotifyOkWindow>();

    addChild(ok_.get());
    addChild(resolutionBox_.get());
    addChild(colour32_.get());
    addChild(customCursor_.get());
    addChild(classic_.get());
    addChild(fullscreen_.get());
    addChild(vsync_.get());
    addChild(notice_.get());
}

// Detaches the children while they still exist. Members are destroyed before the base class part,
// which would otherwise be left with pointers to dead widgets. The list inside the group box needs
// the same care: list_ is declared after resolutionBox_ and is therefore destroyed first.
DisplayWindow::~DisplayWindow()
{
    removeChild(notice_.get());
    removeChild(vsync_.get());
    removeChild(fullscreen_.get());
    removeChild(classic_.get());
    removeChild(customCursor_.get());
    removeChild(colour32_.get());
    resolutionBox_->removeChild(list_.get());
    removeChild(resolutionBox_.get());
    removeChild(ok_.get());
}

void DisplayWindow::onShow()
{
    OGUI::FancyWindow::onShow();
    Options* settings = options();
    // Comes before updateColourDepthBox(), which does nothing until a row is selected.
    fillResolutionList(settings->getSavedWindowed());
    customCursor_->setToggled(settings->isCustomCursor());
    classic_->setToggled(!settings->isUsingNewGraphics());
    fullscreen_->setToggled(!settings->getSavedWindowed());
    vsync_->setToggled(settings->getSavedVsync());
    updateColourDepthBox();
    if (settings->getSavedDepth() == kDepth32)
        colour32_->setToggled(true);
    // Cleared last, because selecting a row while the list is filled can raise restartNeeded_
    // through selectionChanged().
    restartNeeded_ = false;
    levelRestartNeeded_ = false;
    closeAfterNotice_ = true;
}

// Rebuilds the rows for one window state and selects a row for the saved size. With no modes on
// offer it logs that and leaves the list empty, and selectedMode() then returns null.
void DisplayWindow::fillResolutionList(bool windowed)
{
    list_->clearRows();
    modes_.clear();
    const DisplayModeList* modes = displayModes();
    addModeRows(windowed ? modes->windowedModes() : modes->fullscreenModes());
    list_->scrollToTop();
    if (modes_.empty()) {
        KPTK::logText("Display settings: the desktop offers no %s mode to choose from",
                      windowed ? "windowed" : "full-screen");
        return;
    }
    selectSavedSize();
}

// Appends to modes_ and the list in step. selectedMode() uses the row number as an index into
// modes_, so sorting or filtering just one of them would make a row stand for the wrong mode.
void DisplayWindow::addModeRows(const DisplayModeList::Modes& source)
{
    for (const DisplayMode& mode : source) {
        modes_.push_back(mode);
        list_->addRow(rowText(mode));
    }
}

// Compares width and height but not depth. The loop does not stop at a match, so a size listed
// twice ends with its last row selected.
void DisplayWindow::selectSavedSize()
{
    const Options* settings = options();
    bool matched = false;
    for (int row = 0; row < static_cast<int>(modes_.size()); ++row) {
        const DisplayMode& mode = modes_[row];
        if (mode.width != settings->getSavedWidth() || mode.height != settings->getSavedHeight())
            continue;
        // Showing the size already chosen is no change.
        const bool restartBefore = restartNeeded_;
        list_->setSelection(row);
        // selectionChanged() cannot tell this selection from one made by the player, so the
        // earlier value is put back.
        restartNeeded_ = restartBefore;
        matched = true;
    }
    if (!matched)
        selectNearestSize();
}

// Picks the row with the smallest sum of width and height differences. For a saved 1024 x 768, 800
// x 600 scores 224 + 168 = 392 and 1280 x 720 scores 256 + 48 = 304, so the latter wins. On a tie
// the earlier row stays. The caller makes sure there is at least one row. A restart flag raised by
// this selection is left standing, unlike in selectSavedSize().
void DisplayWindow::selectNearestSize()
{
    const Options* settings = options();
    KPTK::logText("Display settings: %d x %d is not offered; choosing the nearest size", settings->getSavedWidth(),
                  settings->getSavedHeight());
    int best = kNoDistance;
    int bestRow = 0;
    for (int row = 0; row < static_cast<int>(modes_.size()); ++row) {
        const DisplayMode& mode = modes_[row];
        const int distance =
            std::abs(mode.width - settings->getSavedWidth()) + std::abs(mode.height - settings->getSavedHeight());
        if (distance < best) {
            best = distance;
            bestRow = row;
        }
    }
    list_->setSelection(bestRow);
}

// Null when nothing is selected or the row has no entry in modes_. The pointer goes into modes_,
// so it must not be used after fillResolutionList() has run.
const DisplayMode* DisplayWindow::selectedMode() const
{
    const int row = list_->getSelectedIndex();
    if (row < 0 || row >= static_cast<int>(modes_.size()))
        return nullptr;
    return &modes_[row];
}

// Leaves the depth choice open only when the selected mode has both depths, and then keeps the
// tick as it is.
void DisplayWindow::updateColourDepthBox()
{
    const DisplayMode* mode = selectedMode();
    if (!mode)
        return;
    if (mode->has16 && mode->has32) {
        colour32_->enable();
        return;
    }
    // With 16 bits alone the box is unticked, with 32 alone it is ticked, and with neither it
    // keeps its state; it is disabled in all three cases.
    const bool checked = mode->has16 ? false : mode->has32 ? true : colour32_->isToggledOn();
    colour32_->setToggled(checked);
    colour32_->disable();
}

// The depths on offer belong to the mode, so the colour box is refreshed with each new row.
void DisplayWindow::selectionChanged(OGUI::ListBox* sender, int)
{
    if (sender != list_.get())
        return;
    updateColourDepthBox();
    restartNeeded_ = true;
}

// Tells the widgets apart by address. A colour click only marks the restart, since
// applyToOptions() reads that box later. Cursor and vsync clicks go into Options at once but are
// not written out here.
void DisplayWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == colour32_.get()) {
        restartNeeded_ = true;
    } else if (sender == customCursor_.get()) {
        options()->setCustomCursor(customCursor_->isToggledOn());
    } else if (sender == vsync_.get()) {
        restartNeeded_ = true;
        options()->setSavedVsync(vsync_->isToggledOn());
    } else if (sender == fullscreen_.get()) {
        fullscreenClicked();
    } else if (sender == ok_.get()) {
        confirm();
    }
}

// Moves the choice to the other window state, switching the running window if it can and leaving
// the rest to a restart. If the wanted state has no modes, the tick is undone and nothing is
// saved.
void DisplayWindow::fullscreenClicked()
{
    const bool full = fullscreen_->isToggledOn();
    const DisplayModeList* modes = displayModes();
    if ((full ? modes->fullscreenModes() : modes->windowedModes()).empty()) {
        fullscreen_->setToggled(!full);
        return;
    }
    Options* settings = options();
    settings->setSavedWindowed(!full);
    // Must run before the list is refilled: it takes the size from the row still selected in the
    // old list, and hasMode() below then checks those saved values against the new window state.
    applyToOptions();
    const bool available = modes->hasMode(settings->getSavedWidth(), settings->getSavedHeight(),
                                          settings->getSavedDepth(), settings->getSavedWindowed());
    const DisplayMode* mode = selectedMode();
    const bool runningSize =
        mode && mode->width == settings->getScreenWidth() && mode->height == settings->getScreenHeight();
    // A live switch needs the chosen size to be the running one and the new state to offer it at
    // the saved depth. With the game running at 1024 x 768 and 800 x 600 selected, the click waits
    // for a restart.
    if (runningSize && available)
        switchRunningWindow(full);
    else
        restartNeeded_ = true;
    // Refilled only now, since this clears modes_ and `mode` points into it.
    fillResolutionList(settings->getSavedWindowed());
    updateColourDepthBox();
}

// Changes the running windowed flag only after the switch has succeeded. After a refusal the
// notice's ok brings the player back to this window instead of closing it.
void DisplayWindow::switchRunningWindow(bool full)
{
    if (display_switch::setFullscreen(full)) {
        options()->setWindowed(!full);
        return;
    }
    // The window stays as it was, so the running set must say so; the saved choice
    // then waits for the next start.
    KPTK::logText("Display settings: the window could not be switched %s full screen", full ? "to" : "from");
    restartNeeded_ = true;
    showNotice(StringTable::instance()->get("fullscreenswitchfailed"), false);
}

// Saves before anything else, so the choices are already stored while a notice is up.
void DisplayWindow::confirm()
{
    applyToOptions();
    if (restartNeeded_)
        showNotice(kRestartText, true);
    else if (levelRestartNeeded_)
        showNotice(kLevelRestartText, true);
    else
        close();
}

// Returns at once without waiting for an answer; update() sees the ok click later and reads
// closeAfterNotice_ to decide what follows.
void DisplayWindow::showNotice(const std::string& text, bool closeAfter)
{
    closeAfterNotice_ = closeAfter;
    notice_->setText(text);
    notice_->setVisible(true);
}

// With no row selected the saved size and depth stay as they were, while the other choices are
// still stored and saved.
void DisplayWindow::applyToOptions()
{
    Options* settings = options();
    settings->setSavedWindowed(!fullscreen_->isToggledOn());
    settings->setSavedVsync(vsync_->isToggledOn());
    settings->setUsingNewGraphics(!classic_->isToggledOn());
    if (const DisplayMode* mode = selectedMode()) {
        settings->setSavedWidth(mode->width);
        settings->setSavedHeight(mode->height);
        // The colour box counts only where the mode has both depths: ticked stores 32, unticked
        // 16. A mode with a single depth stores that one whatever the box shows.
        int depth = kNoDepth;
        if (mode->has16 && mode->has32)
            depth = colour32_->isToggledOn() ? kDepth32 : kDepth16;
        else if (mode->has16)
            depth = kDepth16;
        else if (mode->has32)
            depth = kDepth32;
        settings->setSavedDepth(depth);
    }
    settings->save();
}

void DisplayWindow::update()
{
    OGUI::Window::update();
    // Repeated on each update, so in windowed mode it overrides an enable() from
    // updateColourDepthBox(). Ticking full screen runs that method again through
    // fullscreenClicked(), which can reopen the box.
    if (!fullscreen_->isToggledOn())
        colour32_->disable();
    const DisplayModeList* modes = displayModes();
    // The box is usable only while both states have modes, so that there is one to switch to in
    // either direction.
    if (!modes->fullscreenModes().empty() && !modes->windowedModes().empty())
        fullscreen_->enable();
    else
        fullscreen_->disable();
    if (notice_->isVisible() && notice_->wasOkClicked()) {
        // Hidden first, so the same ok click is not handled again on the next update. The flag
        // below then returns to its default for the next notice.
        notice_->setVisible(false);
        if (closeAfterNotice_)
            close();
        closeAfterNotice_ = true;
    }
}

// Lets the hub draw again as the slide starts, so it is there beneath the leaving window. The
// window leaves even if the hub is not found.
void DisplayWindow::close()
{
    auto* leaving = new OGUI::Transition();
    leaving->setType(TransitionType::SlideOut);
    leaving->setSecondType(TransitionType::AlphaOut);
    leaving->setSlideAngle(kSlideAngle);
    leaving->setDuration(kCloseSeconds);
    setTransition(leaving);
    setKeepFocus(false);
    if (auto* hub = findScreenAs<OptionsWindow>(screen_names::kOptions)) {
        hub->setKeepFocus(true);
        hub->setDrawSuppressed(false);
    }
}

void DisplayWindow::draw()
{
    if (!isVisible())
        return;
    const Options* settings = options();
    // The black behind the dialog uses the window's own alpha, so the two fade together.
    ShapeDrawer::instance()->fillRect(0, 0, settings->getScreenWidth(), settings->getScreenHeight(), 0, 0, 0,
                                      getEffectiveAlpha());
    OGUI::FancyWindow::draw();
}

// Stops the hub drawing only once this window has fully arrived. A transition that ends hidden is
// ignored, because close() has already let the hub draw again.
void DisplayWindow::onTransitionFinished(bool visibleAtEnd)
{
    if (!visibleAtEnd)
        return;
    if (auto* hub = findScreenAs<OptionsWindow>(screen_names::kOptions))
        hub->setDrawSuppressed(true);
}
