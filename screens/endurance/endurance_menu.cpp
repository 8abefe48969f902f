/*
 * Builds the endurance menu's windows and gives access to them. The constructor makes the back
 * button, then a column of picture, title and status label for each entry of kEnduranceModes, and
 * last the hidden play-level panel. These windows live inside parts_ and are only linked into the
 * menu as children, so the destructor must unlink them. The accessors reach a mode's column
 * through slot().
 */
#include "screens/endurance/endurance_menu.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_maps.h"
#include "screens/dialog_rules.h"
#include "screens/endurance/endurance_menu_parts.h"
#include "screens/screen_names.h"

namespace {

using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kBackMargin = 14;
constexpr int kBackWidth = 200;
constexpr int kPictureTop = 66;
// Where a picture would stand while the art lacks it, so the column still takes clicks.
constexpr int kMissingPictureSize = 128;
constexpr int kTitleTop = 200;
constexpr int kStatusTop = 218;
constexpr int kLabelFont = 3;
constexpr int kPressedOffset = 1;
constexpr double kUpGrey = 0.8;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

void placeLabel(OGUI::Window& menu, OGUI::Label& label, int x, int y)
{
    dialog_rules::placeAbsolute(label, Anchor::Left, Anchor::Top, x, y);
    label.setFontByIndex(kLabelFont);
    label.setColour(0, 0, 0, 1);
    menu.addChild(&label);
}

} // namespace

EnduranceMenu::EnduranceMenu() : OGUI::FancyWindow(kLargeFrame, true, ""), parts_(std::make_unique<Parts>())
{
    setName(screen_names::kEndurance);
    setTitle(text("endurancetitle"));
    dialog_rules::placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setCoverScreen(true);
    // With keep-focus off, a modal menu still takes every click while it is shown and settled.
    setModal(true);

    buildBackButton();
    for (const EnduranceModeInfo& info : kEnduranceModes)
        buildMode(info);

    PlayLevelWindow& panel = parts_->playLevelPanel;
    // The panel opens over the mode pictures, so it has to stay above them even when they are
    // clicked.
    panel.setStaysOnTop(true);
    panel.setVisible(false);
    addChild(&panel);
}

EnduranceMenu::~EnduranceMenu()
{
    // This body runs before parts_ is freed and before the base window's destructor, which would
    // otherwise be left with pointers to destroyed children.
    Parts& p = *parts_;
    removeChild(&p.playLevelPanel);
    for (Slot& s : p.slots) {
        removeChild(&s.status);
        removeChild(&s.title);
        removeChild(&s.button);
    }
    removeChild(&p.backButton);
}

void EnduranceMenu::buildBackButton()
{
    OGUI::TextButton& back = parts_->backButton;
    back.setText(text("mainmenu"));
    back.setTooltip(true, text("mainmenutip"));
    dialog_rules::placeAbsolute(back, Anchor::Right, Anchor::Bottom, kBackMargin, kBackMargin);
    back.setWidth(kBackWidth);
    back.setListener(this);
    addChild(&back);
}

void EnduranceMenu::buildMode(const EnduranceModeInfo& info)
{
    Slot& s = slot(info.mode);
    OGUI::GraphicButton& button = s.button;
    // One picture serves all four images; colour and offset tell the states apart: grey 0.8 when
    // up, half opaque when disabled, shifted one pixel when pressed.
    button.setImages(info.cell, info.cell, info.cell, info.cell);
    dialog_rules::placeAbsolute(button, Anchor::Left, Anchor::Top, info.columnX, kPictureTop);
    if (!ImageMaps::findCell(info.cell)) {
        KPTK::logText("EnduranceMenu: the art has no picture \"%s\"; its mode shows no picture", info.cell);
        // This square ends at 66 + 128 = 194, just above the title at 200.
        button.setSize(kMissingPictureSize, kMissingPictureSize);
    }
    button.setPressedOffset(kPressedOffset, kPressedOffset);
    button.setUpColour(kUpGrey, kUpGrey, kUpGrey, 1);
    button.setDisabledColour(1, 1, 1, kLockedAlpha);
    button.setListener(this);
    addChild(&button);

    s.title.setText(text(info.titleKey));
    placeLabel(*this, s.title, info.columnX, kTitleTop);
    // The status label gets only its place here; its text comes from refresh.
    placeLabel(*this, s.status, info.columnX, kStatusTop);
}

// The mode's value is the index, and at() throws for one outside the slots. A const method can
// give out a mutable slot because constness stops at the parts_ pointer.
EnduranceMenu::Slot& EnduranceMenu::slot(EnduranceMode mode) const
{
    return parts_->slots.at(static_cast<std::size_t>(mode));
}

int EnduranceMenu::getRefreshCount() const
{
    return parts_->refreshes;
}

PlayLevelWindow* EnduranceMenu::getPlayLevelPanel() const
{
    return &parts_->playLevelPanel;
}

OGUI::TextButton* EnduranceMenu::getBackButton() const
{
    return &parts_->backButton;
}

OGUI::GraphicButton* EnduranceMenu::getModeButton(EnduranceMode mode) const
{
    return &slot(mode).button;
}

const OGUI::Label* EnduranceMenu::getTitleLabel(EnduranceMode mode) const
{
    return &slot(mode).title;
}

const OGUI::Label* EnduranceMenu::getStatusLabel(EnduranceMode mode) const
{
    return &slot(mode).status;
}

bool EnduranceMenu::isComplete(EnduranceMode mode) const
{
    return slot(mode).complete;
}

bool EnduranceMenu::isOpen(EnduranceMode mode) const
{
    // Asks the button itself, so the answer agrees with whether the picture takes clicks.
    return slot(mode).button.isEnabled();
}
