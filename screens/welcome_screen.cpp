#include "screens/welcome_screen.h"

#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/event.h"
#include "framework/ui/key_index.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/text_button.h"

namespace {

constexpr int kPanelWidth = 520;
constexpr int kPanelHeight = 300;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

// A child laid out in pixels from its parent's top-left corner.
void placeChild(OGUI::Window& parent, OGUI::Window& child, int x, int y, int width, int height)
{
    child.setRelativePositionFlags(false, false);
    child.setRelativeSizeFlags(false, false);
    child.setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Top);
    child.setMargin(x, y);
    child.setSize(width, height);
    parent.addChild(&child);
}

} // namespace

WelcomeScreen::WelcomeScreen()
    : panel_(std::make_unique<OGUI::FancyWindow>(1, true, text("welcometitle"))),
      line1_(std::make_unique<OGUI::Label>()),
      line2_(std::make_unique<OGUI::Label>()),
      quit_(std::make_unique<OGUI::TextButton>(0))
{
    setName("welcome");
    setRelativePositionFlags(true, true);
    setRelativeSizeFlags(true, true);
    setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Top);
    setRelativeMargin(0, 0);
    setRelativeSize(1.0, 1.0);
    // The screen hears the keyboard (Escape) wherever the pointer is.
    setKeepFocus(true);

    panel_->setRelativePositionFlags(false, false);
    panel_->setRelativeSizeFlags(false, false);
    panel_->setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Centre);
    panel_->setSize(kPanelWidth, kPanelHeight);
    addChild(panel_.get());

    line1_->setText(text("welcomeline1"));
    line2_->setText(text("welcomeline2"));
    placeChild(*panel_, *line1_, 40, 70, kPanelWidth - 80, 30);
    placeChild(*panel_, *line2_, 40, 110, kPanelWidth - 80, 30);

    quit_->setText(text("quit"));
    quit_->setListener(this);
    placeChild(*panel_, *quit_, (kPanelWidth - 180) / 2, 180, 180, 100);
}

WelcomeScreen::~WelcomeScreen()
{
    panel_->removeChild(quit_.get());
    panel_->removeChild(line2_.get());
    panel_->removeChild(line1_.get());
    removeChild(panel_.get());
}

void WelcomeScreen::update()
{
    // A calm deep-blue backdrop behind the panel, asked for every step.
    GuiManager::instance()->setClearColour(0.13, 0.19, 0.28);
    OGUI::Window::update();
}

void WelcomeScreen::handleEvent(const OGUI::Event* event)
{
    if (event && event->type == OGUI::EventKeyDown && event->key == keyIndex(KeyEscape) && isVisible()) {
        GuiManager::instance()->requestQuit();
        return;
    }
    OGUI::Window::handleEvent(event);
}

void WelcomeScreen::buttonClicked(OGUI::Window* sender)
{
    if (sender == quit_.get())
        GuiManager::instance()->requestQuit();
}
