/*
 * Shows a titled notice with a single Back button in place of a named screen. Back goes through
 * goBack(), which looks up the screen named in returnTo_, then has leave() fade this one out and
 * comeBackTo() bring the other one up. While it is visible it also resets the clear colour on each
 * update and dims what lies behind it on each draw.
 */
#include "screens/placeholder_screen.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/dialog_rules.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

namespace {

constexpr int kLargeFrame = 1;
constexpr int kEdge = 20;
constexpr int kMessageTop = 60;
constexpr int kMessageHeight = 120;
constexpr int kMessageFont = 3;
constexpr int kButtonWidth = 220;

std::string text(const std::string& key)
{
    return StringTable::instance()->get(key);
}

} // namespace

PlaceholderScreen::PlaceholderScreen(const std::string& name, const std::string& titleKey, std::string returnTo)
    : OGUI::FancyWindow(kLargeFrame, true, ""),
      message_(std::make_unique<OGUI::TextBox>(OGUI::Anchor::Centre, OGUI::Anchor::Top)),
      back_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal)),
      returnTo_(std::move(returnTo))
{
    setName(name);
    dialog_rules::placeAbsolute(*this, OGUI::Anchor::Centre, OGUI::Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setRaiseOnClick(false);
    // Built without the keyboard, the same state leave() puts it back into.
    setKeepFocus(false);
    setModal(true);
    setTitle(text(titleKey));

    dialog_rules::placeAbsolute(*message_, OGUI::Anchor::Centre, OGUI::Anchor::Top, 0, kMessageTop);
    // The text box keeps an edge of 20 on both sides: 520 - 2 * 20 = 480 wide.
    message_->setSize(kWidth - 2 * kEdge, kMessageHeight);
    message_->setFontByIndex(kMessageFont);
    // Alpha 0 leaves the frame showing through behind the text.
    message_->setBackgroundColour(1, 1, 1, 0);
    message_->setIgnoreMouse(true);
    message_->setText(text("screennotready"));
    addChild(message_.get());

    dialog_rules::placeAbsolute(*back_, OGUI::Anchor::Centre, OGUI::Anchor::Bottom, 0, kEdge);
    back_->setWidth(kButtonWidth);
    back_->setText(text("back"));
    back_->setListener(this);
    addChild(back_.get());
}

PlaceholderScreen::~PlaceholderScreen()
{
    // Detached before the members that own them are destroyed, which happens ahead of the base
    // class destructor.
    removeChild(back_.get());
    removeChild(message_.get());
}

std::string PlaceholderScreen::getMessage() const
{
    return message_->getText();
}

void PlaceholderScreen::goBack()
{
    // The lookup comes before leave(), so a missing screen costs nothing: no fade has begun and
    // the keyboard has not been given up.
    OGUI::Window* screen = findScreen(returnTo_);
    if (!screen) {
        KPTK::logText("%s: nothing to go back to; the notice stays up", getName().c_str());
        return;
    }
    leave();
    comeBackTo(*screen);
}

void PlaceholderScreen::leave()
{
    setTransition(screen_transitions::alphaOut(screen_transitions::kScreenSeconds));
    setKeepFocus(false);
}

// A screen still fading out from opening this one would vanish while it holds the
// keyboard, so it comes back as a hidden one does.
void PlaceholderScreen::comeBackTo(OGUI::Window& screen)
{
    screen.setKeepFocus(true);
    // There may be no transition at all, hence the null test below. A visible screen with none, or
    // with one that does not end hidden, needs nothing but the keyboard. A hidden screen, or a
    // visible one on its way to hidden, gets a new fade-in that takes the place of the old
    // transition, and is raised.
    const OGUI::Transition* running = screen.getTransition();
    if (screen.isVisible() && !(running && running->hidesAtEnd()))
        return;
    screen.setTransition(screen_transitions::alphaIn(screen_transitions::kScreenSeconds));
    raiseScreen(screen.getName());
}

// The screens these stand in for paint over whatever colour the menu behind chose.
void PlaceholderScreen::update()
{
    // Limited to the time it is visible, so a hidden notice does not override the colour another
    // screen has set.
    if (isVisible() && GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::FancyWindow::update();
}

void PlaceholderScreen::draw()
{
    if (!isVisible())
        return;
    // Dimmed before the window draws itself, so that the notice stays bright.
    dialog_rules::dimScreen(*this, dialog_rules::kDialogDim);
    OGUI::FancyWindow::draw();
}

void PlaceholderScreen::buttonClicked(OGUI::Window* sender)
{
    // goBack() is virtual, so a derived screen can change what the button does without handling
    // the click itself.
    if (sender == back_.get())
        goBack();
}
