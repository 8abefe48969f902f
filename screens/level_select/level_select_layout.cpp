// Building the level select: its controls, the sixty level buttons along the map's
// path and the frame round the map on a larger screen.
#include "framework/data/paths.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/options.h"
#include "screens/level_select/level_select_parts.h"
#include "screens/screen_names.h"

namespace {

using namespace level_select_layout;

// Each level's file and the centre of its button on the 1024 x 768 map, in playing
// order: the order decides which level opens next.
struct MapPlace {
    const char* file;
    int x, y;
};

// Row order becomes the index in the entries: soil.xml is 0, bugs1.xml 4 and end.xml 59. Moving a
// row therefore changes which level follows which, as well as what an index such as the selected
// one points at.
const MapPlace kMapPlaces[] = {
    {"soil.xml", 48, 160},     {"bacteria.xml", 90, 52},  {"blood.xml", 216, 32},    {"amoeba.xml", 302, 116},
    {"bugs1.xml", 380, 194},   {"bugs2.xml", 378, 94},    {"bugs3.xml", 508, 46},    {"bugs4.xml", 642, 94},
    {"bugs5.xml", 642, 196},   {"table1.xml", 718, 188},  {"table2.xml", 730, 104},  {"table3.xml", 746, 26},
    {"table4.xml", 852, 38},   {"table5.xml", 972, 58},   {"table6.xml", 964, 142},  {"table7.xml", 950, 228},
    {"fish1.xml", 794, 252},   {"fish2.xml", 860, 342},   {"fish3.xml", 796, 440},   {"grass1.xml", 896, 456},
    {"grass2.xml", 968, 546},  {"grass3.xml", 938, 640},  {"grass4.xml", 762, 660},  {"grass5.xml", 718, 600},
    {"grass6.xml", 706, 524},  {"city1.xml", 642, 580},   {"city2.xml", 640, 654},   {"city3.xml", 640, 728},
    {"city4.xml", 548, 740},   {"city5.xml", 474, 738},   {"city6.xml", 390, 730},   {"city7.xml", 390, 656},
    {"city8.xml", 390, 580},   {"sky1.xml", 306, 548},    {"sky2.xml", 300, 634},    {"sky3.xml", 286, 720},
    {"sky4.xml", 154, 710},    {"sky5.xml", 36, 680},     {"sky6.xml", 50, 596},     {"sky7.xml", 66, 518},
    {"space1.xml", 128, 464},  {"space2.xml", 56, 446},   {"space3.xml", 56, 378},   {"space4.xml", 56, 306},
    {"space5.xml", 142, 276},  {"space6.xml", 214, 276},  {"space7.xml", 306, 306},  {"space8.xml", 304, 378},
    {"space9.xml", 306, 448},  {"space10.xml", 240, 466}, {"space11.xml", 412, 498}, {"space12.xml", 414, 428},
    {"space13.xml", 414, 356}, {"space14.xml", 414, 294}, {"space15.xml", 476, 256}, {"space16.xml", 550, 256},
    {"space17.xml", 610, 294}, {"space18.xml", 608, 360}, {"space19.xml", 610, 432}, {"end.xml", 608, 500},
};

const char* const kLevelButtonCell = "gwguibuttonlevelscreenipad";
const char* const kMainMenuSmallCell = "mainmenusmall";
const char* const kBackground = "levelscreen1366.png.xml";

// The pointer counts as on a level button this far from its centre.
constexpr int kButtonHitRadius = 35;
constexpr double kDisabledGrey = 0.4;
constexpr double kDownGrey = 0.8;

constexpr int kMainMenuMarginX = 2;
constexpr int kMainMenuWidth = 200;
constexpr double kMainMenuAlpha = 0.9;

constexpr int kTitleMargin = 6;
constexpr int kTitleFont = 3;
constexpr double kTitleRed = 0.06;
constexpr double kTitleGreen = 0.11;
constexpr double kTitleBlue = 0.365;

constexpr int kFrameStyle = 1;

// Switches off relative placing for position and size, so the margins and sizes set on the window
// count as pixels instead of shares of the parent.
void placeAbsolute(OGUI::Window& window)
{
    window.setRelativePositionFlags(false, false);
    window.setRelativeSizeFlags(false, false);
}

// The small screen gets a picture button, larger ones a text button with a fixed width. Both come
// back as a Button without anchors, opacity, parent or listener; buildControls sets those for
// either kind.
std::unique_ptr<OGUI::Button> makeMainMenuButton()
{
    if (Options::instance()->isSmallScreen()) {
        auto button = std::make_unique<OGUI::GraphicButton>();
        button->setImages(kMainMenuSmallCell, kMainMenuSmallCell, kMainMenuSmallCell, kMainMenuSmallCell);
        button->setDownColour(kDownGrey, kDownGrey, kDownGrey, 1);
        button->setStaysOnTop(true);
        placeAbsolute(*button);
        button->setMargin(kMainMenuMarginX, 0);
        return button;
    }
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(StringTable::instance()->get(screen_names::kMainMenu));
    button->setStaysOnTop(true);
    placeAbsolute(*button);
    button->setMargin(kMainMenuMarginX, 0);
    button->setWidth(kMainMenuWidth);
    return button;
}

} // namespace

// Must run before the level buttons and the frame are built: it creates buttonLayer and sets the
// window size that both read. Parts owns the children through unique_ptr while addChild gets bare
// pointers, so a child has to stay in Parts as long as the window tree uses it.
void LevelSelect::buildControls()
{
    Parts& p = *parts_;
    // The drawing code tests these cells for null, so a null one leaves out its own glow or medal
    // and nothing else.
    p.glowCell = ImageMaps::findCell("gwguiibuttonglow");
    p.goldMedalCell = ImageMaps::findCell("medalgoldsmall");
    p.silverMedalCell = ImageMaps::findCell("medalsilversmall");
    p.bronzeMedalCell = ImageMaps::findCell("medalbronzesmall");

    const Options& options = *Options::instance();
    setName(screen_names::kLevelSelect);
    setKeepFocus(false);
    setRaiseOnClick(false);
    placeAbsolute(*this);
    setSize(options.getWideLayoutWidth(), options.getLayoutHeight());
    setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Centre);

    p.mainMenuButton = makeMainMenuButton();
    p.mainMenuButton->setAlpha(kMainMenuAlpha);
    p.mainMenuButton->setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Bottom);
    addChild(p.mainMenuButton.get());
    p.mainMenuButton->setListener(this);

    p.playLevelPanel = std::make_unique<PlayLevelWindow>();
    // The panel joins the window before the button layer and the overlay, so it needs this flag to
    // stay in front of them.
    p.playLevelPanel->setStaysOnTop(true);
    p.playLevelPanel->setVisible(false);
    addChild(p.playLevelPanel.get());

    p.titleLabel = std::make_unique<OGUI::Label>();
    p.titleLabel->setRelativePositionFlags(false, false);
    p.titleLabel->setMargin(kTitleMargin, kTitleMargin);
    p.titleLabel->setFontByIndex(kTitleFont);
    p.titleLabel->setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Bottom);
    p.titleLabel->setColour(kTitleRed, kTitleGreen, kTitleBlue, 1);
    addChild(p.titleLabel.get());

    p.buttonLayer = std::make_unique<OGUI::Window>();
    placeAbsolute(*p.buttonLayer);
    p.buttonLayer->setSize(options.getScreenWidth(), options.getScreenHeight());
    addChild(p.buttonLayer.get());

    p.background = std::make_unique<ChunkedPicture>();
    p.background->load(Paths::instance()->graphicsFolder(), kBackground);

    p.overlay = std::make_unique<DrawAtPositionA>(*this);
    addChild(p.overlay.get());
}

void LevelSelect::buildLevelButtons()
{
    for (const MapPlace& place : kMapPlaces)
        addLevelButton(place.file, place.x, place.y);
}

// Takes the button's centre on the map. A small screen scales both coordinates and cuts off the
// fraction; otherwise only x shifts, by the map's inset in the background picture less the part of
// the picture cut off at the window's left. For a window as wide as the picture the second part is
// 0; for one as wide as the map the two cancel and x stays as it is.
void LevelSelect::addLevelButton(const std::string& file, int x, int y)
{
    int size = kButtonSize;
    if (Options::instance()->isSmallScreen()) {
        size = kSmallButtonSize;
        x = static_cast<int>(x * kSmallScale);
        y = static_cast<int>(y * kSmallScale);
    } else {
        // The map is centred on the screen's width.
        x += (kPictureWidth - kMapWidth) / 2 - (kPictureWidth - getWidth()) / 2;
    }
    auto entry = std::make_unique<LevelSelectEntry>();
    entry->file = file;
    entry->button = std::make_unique<GraphicButtonHoverText>();
    GraphicButtonHoverText& button = *entry->button;
    button.setImages(kLevelButtonCell, kLevelButtonCell, kLevelButtonCell, kLevelButtonCell);
    button.setHitCircle(size / 2, size / 2, kButtonHitRadius);
    button.setDisabledColour(kDisabledGrey, kDisabledGrey, kDisabledGrey, 1);
    button.setDownColour(kDownGrey, kDownGrey, kDownGrey, 1);
    placeAbsolute(button);
    // The margin is the top left corner, so half the size comes off the centre: with a size of 70,
    // a centre at (300, 200) would give (265, 165).
    button.setMargin(x - size / 2, y - size / 2);
    button.setSize(size, size);
    button.setListener(this);
    // buttonClicked passes this name to the panel as the level file, so it must be exactly the
    // file name.
    button.setName(file);
    parts_->buttonLayer->addChild(&button);
    button.updateAll();
    // Only the pointer moves into the vector; the button stays at its heap address, so the bare
    // pointer given to the layer holds even when the vector grows.
    parts_->entries.push_back(std::move(entry));
}

void LevelSelect::buildBackdrop()
{
    const Options& options = *Options::instance();
    // One larger dimension is enough: a 1366 x 900 screen round a 1366 x 768 window gets the
    // frame, while a screen equal in both gets none and the backdrop stays null.
    if (options.getScreenWidth() <= getWidth() && options.getScreenHeight() <= getHeight())
        return;
    const int border = 2 * OGUI::FancyWindow::Border;
    auto backdrop = std::make_unique<OGUI::FancyWindow>(kFrameStyle, false, "");
    placeAbsolute(*backdrop);
    backdrop->setSize(getWidth() + border, getHeight() + border);
    backdrop->setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Centre);
    // The frame spans the whole map as a child of this window, so it has to let presses through to
    // the buttons.
    backdrop->setIgnoreMouse(true);
    backdrop->setFillBackground(false);
    // The overlay draws it, over the buttons.
    backdrop->setDrawn(false);
    backdrop->setOversized(true);
    addChild(backdrop.get());
    parts_->backdrop = std::move(backdrop);
}
