/*
 * Lays out the main menu once, in the constructor, for either a small or a larger screen; update
 * then keeps the welcome in step with the active player. smallScreen_ is read at construction and
 * decides which of two play buttons exists, where the buttons go and whether the background is
 * scaled. Drawing goes from back to front: the picture, the shadow behind the welcome, then the
 * window with its children. The frame around the menu is drawn apart, in drawOverlay.
 */
#include "screens/start/main_menu.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/string_table.h"
#include "framework/gfx/chunked_picture.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/screen_names.h"

#include <initializer_list>

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
// The frame's border lies just outside the menu on every side.
constexpr int kFrameGrowth = 2 * OGUI::FancyWindow::Border;

constexpr double kVirtualHalfWidth = 400;
constexpr double kVirtualHalfHeight = 300;

constexpr int kGameButtonWidth = 250;
// Small screens: two columns of two.
constexpr int kSmallFirstRow = 280;
constexpr int kSmallSecondRow = 380;
// Other screens: the picture button over a column of three.
constexpr int kPlayMarginX = 25;
constexpr int kPlayTop = 334;
constexpr int kCasualTop = 474;
constexpr int kEnduranceTop = 568;
constexpr int kOptionsTop = 662;

constexpr int kExitMarginX = 10;
constexpr int kExitMarginY = 0;
constexpr int kWelcomeMarginX = 82;
constexpr int kWelcomeMarginY = 22;
constexpr int kWelcomeFont = 3;
constexpr int kWelcomeShadowOffset = 2;
// Warm gold over a dark shadow.
constexpr double kWelcomeGreen = 0.9;
constexpr double kWelcomeBlue = 0.6;
constexpr double kWelcomeShadowAlpha = 0.8;
constexpr int kChangePlayerMargin = 2;
constexpr int kVersionMarginX = 70;
constexpr int kVersionMarginY = 300;
constexpr double kPressedShade = 0.8;

// The picture is painted for a menu 1366 wide; a small screen shows it shrunk to
// the 600 rows it has (1366 x 600 / 768).
constexpr int kPictureDesignWidth = 1366;
constexpr int kSmallPictureWidth = 1067;
constexpr const char* kPictureFile = "mainpage1366.png.xml";

constexpr const char* kPlayCell = "gwmainbuttonplay";
constexpr const char* kExitCell = "exitgamebutton";
constexpr const char* kChangePlayerCell = "changeplayericon";
constexpr const char* kNoPlayerYet = "None";

constexpr const char* kVersionNumber = "1, 4, 1, 0";

// The soft shadow behind the welcome: each rectangle's growth beyond the label's
// left, top, right and bottom edges.
struct ShadowLayer {
    int left, top, right, bottom;
};
// Going down the list the left, top and bottom edges draw in by 1 while the right stays at 16, so
// the layers overlap and the shadow is darkest in the middle. With ordinary blending, four layers
// of 0.05 leave 0.95 to the fourth power, about 0.81, of what is behind.
constexpr ShadowLayer kShadowLayers[] = {{6, 8, 16, 10}, {5, 7, 16, 9}, {4, 6, 16, 8}, {3, 5, 16, 7}};
constexpr double kShadowLayerAlpha = 0.05;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

void setAllImages(OGUI::GraphicButton& button, const char* cell)
{
    // One cell serves every state of the button; only the darker tint shows that it is pressed.
    button.setImages(cell, cell, cell, cell);
    button.setDownColour(kPressedShade, kPressedShade, kPressedShade, 1);
}

std::unique_ptr<OGUI::TextButton> gameButton(const std::string& caption, const std::string& tip)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(caption);
    button->setTooltip(true, tip);
    button->setWidth(kGameButtonWidth);
    return button;
}

} // namespace

MainMenu::MainMenu()
    : background_(std::make_unique<ChunkedPicture>()), smallScreen_(Options::instance()->isSmallScreen())
{
    const Options* options = Options::instance();
    setName(screen_names::kMainMenu);
    setKeepFocus(false);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    // Set before anything is built: the backdrop and the buttons' columns are worked out from the
    // menu's size.
    setSize(options->getWideLayoutWidth(), options->getLayoutHeight());
    setCoverScreen(true);
    setVirtualLeft(-kVirtualHalfWidth);
    setVirtualRight(kVirtualHalfWidth);
    setVirtualTop(-kVirtualHalfHeight);
    setVirtualBottom(kVirtualHalfHeight);

    buildBackdrop();
    buildGameButtons();
    buildCornerControls();
    buildVersionLabel();

    using Buttons = std::initializer_list<OGUI::Button*>;
    // getPlayButton picks whichever play button was built, so the listener can be set only after
    // buildGameButtons.
    for (OGUI::Button* button :
         Buttons{getPlayButton(), casual_.get(), endurance_.get(), options_.get(), exit_.get(), changePlayer_.get()})
        button->setListener(this);

    background_->load(Paths::instance()->graphicsFolder(), kPictureFile);
    if (background_->getImageCount() == 0)
        KPTK::logText("Main menu: the background \"%s\" did not load; the menu shows without it", kPictureFile);
}

MainMenu::~MainMenu()
{
    using Children = std::initializer_list<OGUI::Window*>;
    // In reverse order of adding. The tree has to let go of them here, before the members that own
    // them are destroyed, and backdrop_ may be null.
    for (OGUI::Window* child :
         Children{version_.get(), changePlayer_.get(), welcome_.get(), exit_.get(), options_.get(), endurance_.get(),
                  casual_.get(), getPlayButton(), backdrop_.get()})
        if (child)
            removeChild(child);
}

void MainMenu::buildBackdrop()
{
    const Options* options = Options::instance();
    // The frame is needed as soon as one side of the screen reaches past the menu: a 1366 x 768
    // menu on a 1366 x 800 screen still gets one.
    if (getWidth() >= options->getScreenWidth() && getHeight() >= options->getScreenHeight())
        return;
    backdrop_ = std::make_unique<OGUI::FancyWindow>(kLargeFrame, false, "");
    placeAbsolute(*backdrop_, Anchor::Centre, Anchor::Centre, 0, 0);
    backdrop_->setSize(getWidth() + kFrameGrowth, getHeight() + kFrameGrowth);
    // Larger than the menu and added to it, so it must not catch clicks meant for the buttons.
    backdrop_->setIgnoreMouse(true);
    backdrop_->setFillBackground(false);
    // Kept out of the normal drawing of children; drawOverlay draws it by a direct call instead.
    backdrop_->setDrawn(false);
    backdrop_->setOversized(true);
    addChild(backdrop_.get());
}

void MainMenu::buildGameButtons()
{
    casual_ = gameButton(text("casualmode"), text("casualmodetip"));
    endurance_ = gameButton(text("endurance"), text("endurancetip"));
    options_ = gameButton(text("options"), text("optionstip"));
    if (smallScreen_)
        buildSmallScreenButtons();
    else
        buildLargeScreenButtons();
    // getPlayButton is null until one of the two layouts above has run.
    getPlayButton()->updateAll();
    addChild(getPlayButton());
    addChild(casual_.get());
    addChild(endurance_.get());
    addChild(options_.get());
}

void MainMenu::buildSmallScreenButtons()
{
    // The two columns meet in the middle: in a menu 800 wide the margin is (800 - 500) / 2 = 150,
    // so they cover 150 to 400 and 400 to 650.
    const int columnMargin = (getWidth() - 2 * kGameButtonWidth) / 2;
    textPlay_ = gameButton("Play", "Play the main, timed game.");
    placeAbsolute(*textPlay_, Anchor::Left, Anchor::Top, columnMargin, kSmallFirstRow);
    placeAbsolute(*casual_, Anchor::Right, Anchor::Top, columnMargin, kSmallFirstRow);
    placeAbsolute(*endurance_, Anchor::Left, Anchor::Top, columnMargin, kSmallSecondRow);
    placeAbsolute(*options_, Anchor::Right, Anchor::Top, columnMargin, kSmallSecondRow);
}

void MainMenu::buildLargeScreenButtons()
{
    // Centred buttons ignore the margin across; it is kept for a change of anchor.
    const int centredMargin = getWidth() / 2 - kGameButtonWidth;
    picturePlay_ = std::make_unique<OGUI::GraphicButton>();
    setAllImages(*picturePlay_, kPlayCell);
    placeAbsolute(*picturePlay_, Anchor::Centre, Anchor::Top, kPlayMarginX, kPlayTop);
    placeAbsolute(*casual_, Anchor::Centre, Anchor::Top, centredMargin, kCasualTop);
    placeAbsolute(*endurance_, Anchor::Centre, Anchor::Top, centredMargin, kEnduranceTop);
    placeAbsolute(*options_, Anchor::Centre, Anchor::Top, centredMargin, kOptionsTop);
}

void MainMenu::buildCornerControls()
{
    exit_ = std::make_unique<OGUI::GraphicButton>();
    setAllImages(*exit_, kExitCell);
    placeAbsolute(*exit_, Anchor::Left, Anchor::Bottom, kExitMarginX, kExitMarginY);
    exit_->setTooltip(true, text("exittip"));
    addChild(exit_.get());

    welcome_ = std::make_unique<OGUI::Label>();
    // A placeholder until the first update, where followActivePlayer fills in the name or hides
    // the label.
    welcome_->setText(StringTable::instance()->get("profilewelcome", kNoPlayerYet));
    welcome_->setFontByIndex(kWelcomeFont);
    placeAbsolute(*welcome_, Anchor::Right, Anchor::Bottom, kWelcomeMarginX, kWelcomeMarginY);
    welcome_->setColour(1, kWelcomeGreen, kWelcomeBlue, 1);
    welcome_->setShadow(true, kWelcomeShadowOffset, kWelcomeShadowOffset);
    welcome_->setShadowColour(0, 0, 0, kWelcomeShadowAlpha);
    addChild(welcome_.get());

    changePlayer_ = std::make_unique<OGUI::GraphicButton>();
    setAllImages(*changePlayer_, kChangePlayerCell);
    placeAbsolute(*changePlayer_, Anchor::Right, Anchor::Bottom, kChangePlayerMargin, kChangePlayerMargin);
    addChild(changePlayer_.get());
}

void MainMenu::buildVersionLabel()
{
    version_ = std::make_unique<OGUI::Label>();
    version_->setText(versionText());
    placeAbsolute(*version_, Anchor::Left, Anchor::Top, kVersionMarginX, kVersionMarginY);
    version_->setStaysOnTop(true);
    // Hidden until showVersionLabel asks for it.
    version_->setVisible(false);
    addChild(version_.get());
}

std::string MainMenu::versionText()
{
    // Gives for example "Version: Full 1, 4, 1, 0 OpenGL ", with a space at the end. The leading
    // std::string is what lets the literals be joined with +.
    return std::string("Version: ") + "Full " + kVersionNumber + " " +
           (GuiManager::isDirectX() ? "DirectX " : "OpenGL ");
}

OGUI::Button* MainMenu::getPlayButton() const
{
    if (textPlay_)
        return textPlay_.get();
    return picturePlay_.get();
}

void MainMenu::showVersionLabel(bool visible)
{
    version_->setVisible(visible);
}

void MainMenu::update()
{
    OGUI::Window::update();
    showReadyAdvert();
    followActivePlayer();
}

// A player made in the name entry or chosen in the change-player window shows at once.
void MainMenu::followActivePlayer()
{
    // Polled on every update, so no other screen has to report a change of player; without an
    // active one both the welcome and the icon go.
    const PlayerProfiles* profiles = PlayerProfiles::instance();
    const bool chosen = profiles->hasActive();
    welcome_->setVisible(chosen);
    changePlayer_->setVisible(chosen);
    if (chosen)
        welcome_->setText(StringTable::instance()->get("profilewelcome", profiles->getActive()));
}

MainMenu::PicturePlacement MainMenu::getPicturePlacement() const
{
    PicturePlacement placement;
    placement.top = getScreenTop();
    if (smallScreen_) {
        placement.stretched = true;
        placement.width = kSmallPictureWidth;
        placement.height = getHeight();
        // Half the excess width goes off each side: for a menu 800 wide, (1067 - 800) / 2 = 133 to
        // the left. The height is the menu's, so nothing is cut at top or bottom.
        placement.left = getScreenLeft() - (kSmallPictureWidth - getWidth()) / 2;
    } else {
        placement.width = background_->getWidth();
        placement.height = background_->getHeight();
        // Centred by the design width, not by the size loaded: a menu 1024 wide moves the picture
        // (1366 - 1024) / 2 = 171 to the left.
        placement.left = getScreenLeft() - (kPictureDesignWidth - getWidth()) / 2;
    }
    return placement;
}

void MainMenu::draw()
{
    // Tested here because the picture and the shadow are drawn ahead of the base class.
    if (!isVisible() || !visibleAtFrameStart_)
        return;
    // The effective alpha makes the picture fade along with the menu during transitions.
    const auto alpha = static_cast<float>(getEffectiveAlpha());
    const PicturePlacement at = getPicturePlacement();
    if (at.stretched)
        background_->drawScaled(at.left, at.top, at.width, at.height, alpha);
    else
        background_->draw(at.left, at.top, alpha);
    // Before the base class draws the children, so the shadow lies behind the text.
    if (welcome_->isVisible())
        drawWelcomeShadow();
    OGUI::Window::draw();
}

// The shadow keeps its own faint alpha whatever the menu's.
void MainMenu::drawWelcomeShadow() const
{
    const int left = welcome_->getScreenLeft();
    const int top = welcome_->getScreenTop();
    const int right = welcome_->getScreenRight();
    const int bottom = welcome_->getScreenBottom();
    // For a label from 100, 50 to 300, 80 the first layer covers 94, 42 to 316, 90.
    for (const ShadowLayer& layer : kShadowLayers)
        ShapeDrawer::instance()->fillRect(left - layer.left, top - layer.top, right + layer.right,
                                          bottom + layer.bottom, 0, 0, 0, kShadowLayerAlpha);
}

void MainMenu::drawOverlay()
{
    // Null when the menu covers the whole screen, and then there is no frame.
    if (backdrop_)
        backdrop_->draw();
}
