/*
 * Draws one gallery cell: a tinted picture with its shadow for a kind already eaten, or a question
 * mark for one that is not. Each update turns the mouse's presence into two values, grow_ between
 * 0 and 1 and angle_ in degrees. Drawing then derives size, opacity, shadow and caption from them,
 * so the cell swells, spins and shows its text together. The entry is read afresh on each draw, so
 * a changed count shows at once.
 */
#include "screens/gallery/gallery_item.h"

#include "framework/core/angles.h"
#include "framework/core/frame_timer.h"
#include "framework/core/text_format.h"
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "gameplay/records/eaten_entry.h"
#include "world/entities/entity_def.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

const char* const kQuestionMark = "questionmark";
const char* const kUnknown = "Unknown";
const char* const kEatenSuffix = " eaten";

constexpr int kCaptionFont = 3;
// The caption lines below the cell's centre.
constexpr int kNameOffset = 45;
constexpr int kCountOffset = 60;
constexpr double kCaptionShownFrom = 0.01;

// Growing fully, or shrinking back, takes a tenth of a second.
constexpr double kGrowPerSecond = 10;
// The picture's larger side, as a share of the cell's width, at rest and added when grown.
constexpr double kRestingShare = 0.4;
constexpr double kGrownShare = 0.4;
// Pointed-at pictures are fully opaque; resting ones a little faded.
constexpr double kRestingOpacity = 0.75;
constexpr double kGrownOpacity = 0.25;

constexpr double kSpinDegreesPerSecond = 90;
// Springing back upright: this much per second per degree off, and a little more, so
// the last degrees do not take for ever.
constexpr double kSpringRate = 5;
constexpr double kSpringMinimum = 10;
constexpr double kUprightWithin = 1;
constexpr double kFullTurn = 360;

constexpr int kShadowOffset = 5;
constexpr float kShadowOpacity = 0.5f;
// Kinds whose effect colour is faint keep a full shadow even at rest, so they show.
constexpr double kFaintEffect = 0.8;

// Brings an angle into one turn from 0 up to 360, negative ones included: -90 has a floor of -1
// and becomes 270, and 450 becomes 90.
double wrapDegrees(double degrees)
{
    return degrees - std::floor(degrees / kFullTurn) * kFullTurn;
}

// A kind with no definition to hand draws white.
EntityColour colourOf(const EntityDef* def)
{
    return def ? def->colour : EntityColour{};
}

EntityColour effectColourOf(const EntityDef* def)
{
    return def ? def->effectColour : EntityColour{};
}

void tint(ImageMap& map, const EntityColour& colour)
{
    map.setColour(static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b),
                  static_cast<float>(colour.a));
}

} // namespace

// The entry is kept as a pointer and not owned. The question mark's cell may be null, which
// drawQuestionMark checks.
GalleryItem::GalleryItem(const EatenEntry* entry) : entry_(entry), questionMark_(ImageMaps::findCell(kQuestionMark))
{
}

GalleryItem::~GalleryItem() = default;

bool GalleryItem::isKnown() const
{
    return entry_ && entry_->count > 0;
}

std::vector<std::string> GalleryItem::getCaption() const
{
    if (!isKnown())
        return {kUnknown};
    // A kind without a definition gets an empty name but keeps its line, so the count stays in
    // second place.
    const std::string name = entry_->def ? entry_->def->displayName : std::string();
    return {name, formatThousands(entry_->count) + kEatenSuffix};
}

void GalleryItem::update()
{
    OGUI::Window::update();
    const double seconds = FrameTimer::instance()->delta();
    const bool pointed = isHovered();
    grow(seconds, pointed);
    turn(seconds, pointed);
}

void GalleryItem::grow(double seconds, bool pointed)
{
    const double change = seconds * kGrowPerSecond;
    // A frame of 0.02 seconds changes the value by 0.2, so full size takes about five frames. The
    // clamp keeps a long frame from overshooting either end.
    grow_ = std::clamp(grow_ + (pointed ? change : -change), 0.0, 1.0);
}

// Spins at a steady 90 degrees a second while pointed at, a full turn in four seconds, and
// otherwise springs back towards 0.
void GalleryItem::turn(double seconds, bool pointed)
{
    if (pointed) {
        angle_ = wrapDegrees(angle_ - seconds * kSpinDegreesPerSecond);
        return;
    }
    const double off = angleDifference(0, angle_);
    // The speed falls with the distance left: 90 degrees off gives 5 * 90 + 10 = 460 degrees a
    // second, 2 degrees off gives 20. The minimum takes the sign of off, so it adds to the pull on
    // both sides.
    const double speed = off > 0 ? kSpringRate * off + kSpringMinimum : kSpringRate * off - kSpringMinimum;
    angle_ = wrapDegrees(angle_ + speed * seconds);
    // Snapping ends the motion. At exactly 0 the speed above is still -10, and in a frame shorter
    // than a tenth of a second that drift stays under one degree and is undone here.
    if (std::abs(angleDifference(0, angle_)) < kUprightWithin)
        angle_ = 0;
}

void GalleryItem::draw()
{
    if (!visible_ || !visibleAtFrameStart_)
        return;
    OGUI::Window::draw();
    // Needed before the drawing methods below, which use entry_ without checking it.
    if (!entry_)
        return;
    const int cx = getScreenLeft() + getWidth() / 2;
    const int cy = getScreenTop() + getHeight() / 2;
    if (isKnown())
        drawPicture(cx, cy);
    else
        drawQuestionMark(cx, cy);
    drawCaption(cx, cy);
}

// The picture's larger side scaled to the grown size; 0 when the map has no drawable cell.
float GalleryItem::scaleFor(const ImageMap& map) const
{
    const int largerSide = std::max(map.getCellWidth(), map.getCellHeight());
    if (largerSide <= 0)
        return 0;
    // In a cell 115 wide the larger side goes from 46 at rest to 92 fully grown; for a map cell of
    // 128 that is a scale of about 0.36 to 0.72.
    const int size = static_cast<int>(getWidth() * (grow_ * kGrownShare + kRestingShare));
    return static_cast<float>(size) / static_cast<float>(largerSide);
}

float GalleryItem::pictureOpacity() const
{
    return static_cast<float>(getEffectiveAlpha() * (grow_ * kGrownOpacity + kRestingOpacity));
}

void GalleryItem::drawPicture(int cx, int cy)
{
    ImageMap* map = entry_->picture.imageMap;
    if (!map)
        return;
    // The cell is chosen before scaleFor and the centring below ask the map for its cell size.
    map->setCell(entry_->picture.cell);
    const float scale = scaleFor(*map);
    if (scale <= 0)
        return;
    const int x = cx - map->getCellWidth() / 2;
    const int y = cy - map->getCellHeight() / 2;
    const auto angle = static_cast<float>(angle_);
    const bool flipX = entry_->picture.flipX;
    const bool flipY = entry_->picture.flipY;
    // For other kinds the shadow follows grow_, so it is absent at rest and fades in as the
    // picture grows.
    const double shadowShare = effectColourOf(entry_->def).a < kFaintEffect ? 1.0 : grow_;

    map->setColour(0, 0, 0, kShadowOpacity);
    map->drawCellAnchored(x + kShadowOffset, y + kShadowOffset, angle, scale,
                          static_cast<float>(getEffectiveAlpha() * shadowShare), flipX, flipY);
    tint(*map, colourOf(entry_->def));
    map->drawCellAnchored(x, y, angle, scale, pictureOpacity(), flipX, flipY);
    // The map is not this cell's own, so the tint must not be left on it for whoever draws with it
    // next.
    map->resetColour();
}

void GalleryItem::drawQuestionMark(int cx, int cy)
{
    ImageMap* map = questionMark_ ? questionMark_->getMap() : nullptr;
    if (!map)
        return;
    questionMark_->select();
    const float scale = scaleFor(*map);
    if (scale <= 0)
        return;
    const int x = cx - map->getCellWidth() / 2;
    const int y = cy - map->getCellHeight() / 2;
    const auto angle = static_cast<float>(angle_);

    map->setColour(0, 0, 0, kShadowOpacity);
    map->drawCell(x + kShadowOffset, y + kShadowOffset, angle, scale, static_cast<float>(getEffectiveAlpha() * grow_),
                  false, false);
    // An uneaten kind is hinted at by its effect colour, whereas drawPicture tints with the main
    // colour.
    tint(*map, effectColourOf(entry_->def));
    map->drawCell(x, y, angle, scale, pictureOpacity(), false, false);
    map->resetColour();
}

void GalleryItem::drawCaption(int cx, int cy) const
{
    Font* font = Fonts::get(kCaptionFont);
    // At rest the cell has no caption; the text fades in with grow_, which is also its opacity.
    if (!font || grow_ <= kCaptionShownFrom)
        return;
    const std::vector<std::string> lines = getCaption();
    const int offsets[] = {kNameOffset, kCountOffset};
    font->setColour(0, 0, 0, grow_);
    // Stops at the shorter of the two lists: an unknown kind has a single line, drawn at the
    // name's height.
    for (std::size_t i = 0; i < lines.size() && i < std::size(offsets); ++i)
        font->drawCentred(lines[i], cx, cx, cy + offsets[i]);
}
