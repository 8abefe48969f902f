/*
 * Carries a tip from being filled in to being dismissed. The setters only store the text and image
 * name; onFocusGained puts them into the widgets, lays out the text and sizes the window around
 * it. Continue clicks reach buttonClicked through the listener, pad presses are polled in update,
 * and both end in dismiss. That starts the closing transition, releases the focus hold and then
 * calls the play screen's callback.
 */
#include "gameplay/play/tip_window.h"

#include "framework/gfx/shape_drawer.h"
#include "framework/ui/input.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/window_host.h"
#include "gameplay/play/hud_lookups.h"
#include "gameplay/settings/options.h"

#include <algorithm>

namespace {

const char* const kUser = "Tip window";
constexpr int kLargeFrame = 1;
constexpr int kButtonWidth = 250;
constexpr int kButtonMargin = 10;
constexpr int kTextWidth = 360;
constexpr int kTextHeight = 300;
constexpr int kEdge = 20;
constexpr int kTextFont = 3;
constexpr int kLineSpacing = 2;
// Room below the text for the button, and the window's edges beside the text.
constexpr int kRoomBelowText = 140;
constexpr int kSidesOfText = 2 * kEdge;
// One edge left of the picture, one between it and the text, one at the right: 3 * 20 = 60.
constexpr int kSidesOfTextAndPicture = 3 * kEdge;
constexpr int kAbovePictureAndBelow = 2 * kEdge;
constexpr double kBackdropShare = 0.5;
// Up the screen.
constexpr double kCloseAngle = 90;

void placeAbsolute(OGUI::Window& w, int horizontal, int vertical, int margin)
{
    w.setRelativePositionFlags(false, false);
    w.setRelativeSizeFlags(false, false);
    w.setAnchors(horizontal, vertical);
    w.setMargin(margin, margin);
}

} // namespace

TipWindow::TipWindow() : OGUI::FancyWindow(kLargeFrame, false, "")
{
    setName("tipwindow");
    placeAbsolute(*this, OGUI::Anchor::Centre, OGUI::Anchor::Centre, 0);
    setRaiseOnClick(false);

    continueButton_ = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    continueButton_->setText(hud::text("continue", kUser));
    continueButton_->setTooltip(true, hud::text("tipcontinuetip", kUser));
    placeAbsolute(*continueButton_, OGUI::Anchor::Centre, OGUI::Anchor::Bottom, kButtonMargin);
    continueButton_->setWidth(kButtonWidth);
    continueButton_->setStaysOnTop(true);
    continueButton_->setListener(this);
    addChild(continueButton_.get());

    textBox_ = std::make_unique<OGUI::TextBox>(OGUI::Anchor::Left, OGUI::Anchor::Top);
    placeAbsolute(*textBox_, OGUI::Anchor::Right, OGUI::Anchor::Top, kEdge);
    textBox_->setSize(kTextWidth, kTextHeight);
    textBox_->setFontByIndex(kTextFont);
    textBox_->setLineSpacing(kLineSpacing);
    textBox_->setBackgroundColour(1, 1, 1, 0);
    textBox_->setIgnoreMouse(true);
    addChild(textBox_.get());

    picture_ = std::make_unique<OGUI::Graphic>();
    placeAbsolute(*picture_, OGUI::Anchor::Left, OGUI::Anchor::Top, kEdge);
    addChild(picture_.get());
}

TipWindow::~TipWindow() = default;

void TipWindow::onFocusGained()
{
    OGUI::FancyWindow::onFocusGained();
    // Qualified because TipWindow::setTitle hides the base method and merely stores the title; the
    // frame's own title is kept blank.
    OGUI::FancyWindow::setTitle("");
    textBox_->setText(text_);
    showPicture();
    // The new text is laid out before fitToContent reads its height.
    textBox_->updateAll();
    fitToContent();
}

void TipWindow::showPicture()
{
    ImageMap* map = image_.empty() ? nullptr : hud::findMap(image_, kUser);
    // Cleared first so that a picture from an earlier tip cannot remain, since fitToContent picks
    // its layout by whether an image map is set.
    picture_->setCell(nullptr);
    if (map)
        picture_->setImage(map, 0);
    picture_->setVisible(map != nullptr);
}

void TipWindow::fitToContent()
{
    const int textHeight = textBox_->getContentHeight() + kRoomBelowText;
    if (!picture_->getImageMap()) {
        setSize(kTextWidth + kSidesOfText, textHeight);
        continueButton_->setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Bottom);
        return;
    }
    // With a picture 200 by 400 and text 100 high, the width is 200 + 360 + 60 = 620 and the
    // height is max(100 + 140, 400 + 40) = 440.
    setSize(picture_->getWidth() + kTextWidth + kSidesOfTextAndPicture,
            std::max(textHeight, picture_->getHeight() + kAbovePictureAndBelow));
    continueButton_->setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Bottom);
}

void TipWindow::update()
{
    OGUI::FancyWindow::update();
    // While a transition is set the window is still moving, so a press is ignored and cannot start
    // a second close.
    if (isVisible() && !getTransition() && Input::instance()->anyPadButtonAPressed())
        dismiss();
}

void TipWindow::draw()
{
    if (!isVisible())
        return;
    const OGUI::WindowHost* screen = host();
    // Drawn before the window so that it lies behind it. Scaling by the effective alpha fades it
    // along with the window: at alpha 0.5 the black is 0.25.
    ShapeDrawer::instance()->fillRect(0, 0, screen->screenWidth(), screen->screenHeight(), 0, 0, 0,
                                      kBackdropShare * getEffectiveAlpha());
    OGUI::FancyWindow::draw();
}

void TipWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == continueButton_.get())
        dismiss();
}

void TipWindow::dismiss()
{
    auto* close = new OGUI::Transition();
    close->setType(OGUI::TransitionType::SlideOut);
    close->setSecondType(OGUI::TransitionType::AlphaOut);
    close->setSlideAngle(kCloseAngle);
    close->setDuration(kCloseSeconds);
    setTransition(close);
    setKeepFocus(false);
    // Called after the focus hold is released, since the callback takes the focus back to the play
    // screen.
    if (onDismissed_)
        onDismissed_();
    if (Options::instance()->getControlMethod() == Options::MouseKeyboard)
        Input::instance()->setRelativeMouseMode(true);
}
