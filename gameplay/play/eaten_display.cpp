/*
 * Shows a pop-up with the picture and name of the thing last eaten. show stores picture and
 * colours, lays out the name and calls bringIn, which starts or chains a slide-in; update counts
 * the time since the last show, starts the slide-out and turns the picture; draw paints the tinted
 * plate and then the picture over it. timeSinceShown_ and the window's current transition together
 * decide whether the pop-up comes, stays or leaves.
 */
#include "gameplay/play/eaten_display.h"

#include "backend/kptk.h"
#include "framework/core/colour_conversion.h"
#include "framework/core/frame_timer.h"
#include "framework/gfx/font.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/sprite.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "gameplay/play/eaten_display_names.h"
#include "gameplay/play/hud_lookups.h"
#include "world/entities/entity.h"
#include "world/entities/entity_def.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kUser = "Eaten pop-up";
const char* const kPicture = "gwguieat";
constexpr int kMargin = 10;
constexpr int kTextBoxHeight = 48;
constexpr int kTextBoxLeft = 60;
constexpr int kTextBoxTop = 8;
constexpr int kNameTop = 14;
constexpr int kLineMargin = 6;
constexpr int kLabelFont = 3;
// The picture's larger side, and its centre from the pop-up's top-left corner.
constexpr float kPictureSize = 50;
constexpr int kPictureCentre = 30;
// Up the screen from below, and back down.
constexpr double kSlideAngle = 270;
constexpr double kFullTurn = 360;
constexpr double kMostPlateSaturation = 0.3;
constexpr double kLeastPlateValue = 0.7;

std::unique_ptr<OGUI::Label> blackLabel(int vertical, int marginY)
{
    auto label = std::make_unique<OGUI::Label>();
    label->setRelativePositionFlags(false, false);
    label->setAnchors(OGUI::Anchor::Centre, vertical);
    label->setMargin(0, marginY);
    label->setFontByIndex(kLabelFont);
    label->setColour(0, 0, 0, 1);
    return label;
}

OGUI::Transition* slide(int type, int secondType)
{
    // Callers hand this pointer straight to setTransition or setNext; the display keeps none of
    // its own.
    auto* transition = new OGUI::Transition();
    transition->setType(type);
    transition->setSecondType(secondType);
    transition->setDuration(EatenDisplay::kSlideSeconds);
    transition->setSlideAngle(kSlideAngle);
    return transition;
}

EatenDisplay::Colour toColour(const EntityColour& c)
{
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)};
}

// The width of a text in the font, at its own letter spacing or one pixel tighter.
int measure(Font* font, const std::string& text, bool tight)
{
    if (!font)
        return 0;
    if (!tight)
        return font->getTextWidth(text);
    // The spacing belongs to the font, not to this text, so it must be put back before returning
    // or other text in the font would change too.
    const float own = font->getLetterSpacing();
    font->setLetterSpacing(own - 1);
    const int width = font->getTextWidth(text);
    font->setLetterSpacing(own);
    return width;
}

// The frame the victim shows now, or its kind's picture when it has no look.
EatenPicture currentLook(Entity& victim, const EntityDef& kind)
{
    const Sprite* sprite = victim.getSprite();
    if (!sprite)
        return pictureOfKind(kind);
    EatenPicture picture;
    sprite->getCurrentFrame(picture.imageMap, picture.cell, picture.flipX, picture.flipY);
    return picture;
}

} // namespace

EatenDisplay::EatenDisplay(std::function<bool()> isPlayStopped) : isPlayStopped_(std::move(isPlayStopped))
{
    setName("eatendisplay");
    setRaiseOnClick(false);
    setCell(hud::findCell(kPicture, kUser));
    setRelativePositionFlags(false, false);
    setRelativeSizeFlags(false, false);
    setMargin(kMargin, kMargin);
    setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Bottom);
    setAlpha(1.0);
    setVisible(false);
    picture_.cell = -1;

    textBox_ = std::make_unique<OGUI::Window>();
    textBox_->setRelativePositionFlags(false, false);
    textBox_->setRelativeSizeFlags(false, false);
    textBox_->setSize(kTextBoxWidth, kTextBoxHeight);
    textBox_->setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Top);
    textBox_->setMargin(kTextBoxLeft, kTextBoxTop);
    // The window tree gets plain pointers, while the owning ones stay in the members.
    addChild(textBox_.get());
    nameLabel_ = blackLabel(OGUI::Anchor::Top, kNameTop);
    firstLineLabel_ = blackLabel(OGUI::Anchor::Top, kLineMargin);
    secondLineLabel_ = blackLabel(OGUI::Anchor::Bottom, kLineMargin);
    for (OGUI::Label* label : {nameLabel_.get(), firstLineLabel_.get(), secondLineLabel_.get()})
        textBox_->addChild(label);
}

EatenDisplay::~EatenDisplay() = default;

void EatenDisplay::show(Entity* victim)
{
    // A null victim and one without a definition take the same way out, before anything of the
    // current display is changed.
    const EntityDef* kind = victim ? victim->getDef() : nullptr;
    if (!kind) {
        KPTK::logText("%s: something without a kind was eaten; the pop-up is left as it was", kUser);
        return;
    }
    show(*kind, currentLook(*victim, *kind));
}

void EatenDisplay::show(const EntityDef& kind, const EatenPicture& picture)
{
    // Restarting the clock gives a pop-up that is already up the full kShowSeconds again.
    timeSinceShown_ = 0;
    picture_ = picture;
    colour_ = toColour(kind.colour);
    effectColour_ = toColour(kind.effectColour);
    showName(eatenDisplayName(kind.name, kind.displayName));
    bringIn();
}

// Every label is set on every show, so nothing of the thing eaten before stays.
void EatenDisplay::showName(const std::string& name)
{
    Font* font = nameLabel_->getFont();
    // The layout measures only through this callback, which returns 0 for every text when the
    // label has no font.
    const EatenNameLines lines = layOutEatenName(
        name, [font](const std::string& text, bool tight) { return measure(font, text, tight); }, kLineWidth,
        kTextBoxWidth);
    nameLabel_->setText(lines.single);
    firstLineLabel_->setText(lines.first);
    secondLineLabel_->setText(lines.second);
    // The same "own spacing minus one" that measure uses, so a tight line is drawn at the width it
    // was laid out for.
    const float tighter = font ? font->getLetterSpacing() - 1 : 0;
    for (OGUI::Label* line : {firstLineLabel_.get(), secondLineLabel_.get()})
        line->setLetterSpacing(lines.tight, lines.tight ? tighter : 0);
    for (OGUI::Label* label : {nameLabel_.get(), firstLineLabel_.get(), secondLineLabel_.get()})
        label->setColour(0, 0, 0, 1);
}

void EatenDisplay::bringIn()
{
    OGUI::Transition* running = getTransition();
    if (!running) {
        // Standing still and visible needs no transition: the clock reset in show is enough to
        // keep it up. One that is still sliding in is left alone as well.
        if (!isVisible())
            setTransition(slide(OGUI::TransitionType::SlideIn, OGUI::TransitionType::AlphaIn));
        return;
    }
    // Leaving now: it comes straight back once it has left.
    if (running->hidesAtEnd()) {
        running->setNext(slide(OGUI::TransitionType::SlideIn, OGUI::TransitionType::AlphaIn));
        running->setNextWindow(this);
    }
}

void EatenDisplay::update()
{
    // Runs before the stop check, so the base class is updated even while play is stopped; only
    // the clock and the spin below stand still.
    OGUI::Graphic::update();
    if (isPlayStopped_ && isPlayStopped_())
        return;
    const double dt = FrameTimer::instance()->delta();
    timeSinceShown_ += dt;
    // Waits for a running transition to end, so a slide-in is not cut off and a slide-out is not
    // started twice. Once hidden, the pop-up fails the visibility test and stays out until the
    // next show.
    if (timeSinceShown_ > kShowSeconds && !getTransition() && isVisible())
        setTransition(slide(OGUI::TransitionType::SlideOut, OGUI::TransitionType::AlphaOut));
    angle_ -= kSpinRate * dt;
    // Wraps the falling angle into 0 to 360: at -10 the floor is -1, which gives 350.
    angle_ -= std::floor(angle_ / kFullTurn) * kFullTurn;
}

EatenDisplay::Colour EatenDisplay::plateTint() const
{
    double h = 0, s = 0, v = 0;
    rgbToHsv(effectColour_.r, effectColour_.g, effectColour_.b, h, s, v);
    // Keeps the hue but makes the plate pale: pure red, with saturation and value 1, becomes (1,
    // 0.7, 0.7). Black is raised to value 0.7, a light grey, so the black text stays readable.
    s = std::clamp(s, 0.0, kMostPlateSaturation);
    v = std::clamp(v, kLeastPlateValue, 1.0);
    double r = 0, g = 0, b = 0;
    hsvToRgb(h, s, v, r, g, b);
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1};
}

void EatenDisplay::draw()
{
    if (!isVisible())
        return;
    const Colour tint = plateTint();
    setColour(tint.r, tint.g, tint.b, tint.a);
    // Without its own image the plate is drawn as a plain window, and the picture still goes on
    // top.
    if (getImageMap())
        OGUI::Graphic::draw();
    else
        OGUI::Window::draw();
    drawPicture();
}

void EatenDisplay::drawPicture()
{
    ImageMap* map = picture_.imageMap;
    if (!map)
        return;
    // The cell is selected first, since the size read next is that of the current cell.
    map->setCell(picture_.cell);
    const int w = map->getCellWidth(), h = map->getCellHeight();
    // A cell of no size, or one the map lacks, has nothing to scale up.
    const int larger = std::max(w, h);
    if (larger <= 0)
        return;
    map->setAlphaBlend();
    map->setColour(colour_.r, colour_.g, colour_.b, colour_.a);
    // Centres the unscaled cell: 40 wide starts at left + 30 - 20 = left + 10. The scale then fits
    // the larger side to 50, so a 100 x 40 cell is drawn at 0.5, as 50 x 20.
    const int x = getScreenLeft() + kPictureCentre - w / 2;
    const int y = getScreenTop() + kPictureCentre - h / 2;
    map->drawCellAnchored(x, y, static_cast<float>(angle_), kPictureSize / static_cast<float>(larger),
                          static_cast<float>(getEffectiveAlpha()), picture_.flipX, picture_.flipY);
    // The map may be the one the victim's sprite draws from, so the tint must not stay on it.
    map->resetColour();
}
