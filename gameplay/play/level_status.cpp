/*
 * Builds a small panel of child windows and turns the goals and progress it is given into label
 * texts and a bar fill. The constructor creates both sets of children, for size and for specials,
 * and the goal setters then show or hide them. Growth arrives as an area and is shown as a length,
 * through the same formatting as the target, so the two texts can be compared. The victory test
 * relies on the area and text left by the last growth update, so that update has to come first in
 * a step.
 */
#include "gameplay/play/level_status.h"

#include "framework/core/text_format.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/progress_bar.h"
#include "gameplay/play/hud_lookups.h"
#include "gameplay/size_units.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kUser = "Growth display";
const char* const kGrowthPicture = "gwguigrowthbar";
const char* const kSpecialsPicture = "gwguinumbereaten";
const char* const kBarLeft = "gwguigrowthinnerbarleft";
const char* const kBarMiddle = "gwguigrowthinnerbarmiddle";
const char* const kBarRight = "gwguigrowthinnerbarright";

constexpr int kMargin = 10;
constexpr int kSizeBoxWidth = 226;
constexpr int kSizeBoxHeight = 16;
constexpr int kSizeLabelTop = 6;
constexpr int kSizeLabelFont = 3;
constexpr int kBarWidth = 188;
// As high as the bar's pictures; the bar draws them at their own height whatever it is.
constexpr int kBarHeight = 12;
constexpr int kBarLeftMargin = 20;
constexpr int kBarTopMargin = 30;
constexpr int kSpecialBoxWidth = 88;
constexpr int kSpecialBoxHeight = 74;
constexpr int kCountLabelMargin = 4;

// Turns off relative placement and sizing, so that margins and sizes given to the window are taken
// as absolute amounts.
void placeAbsolute(OGUI::Window& w, int horizontal, int vertical, int marginX, int marginY)
{
    w.setRelativePositionFlags(false, false);
    w.setRelativeSizeFlags(false, false);
    w.setAnchors(horizontal, vertical);
    w.setMargin(marginX, marginY);
}

std::unique_ptr<OGUI::Label> whiteLabel(int vertical, int marginY)
{
    auto label = std::make_unique<OGUI::Label>();
    placeAbsolute(*label, OGUI::Anchor::Centre, vertical, 0, marginY);
    label->setColour(1, 1, 1, 1);
    return label;
}

// The square root of a negative or unreadable area counts as none.
double lengthOf(double area)
{
    // Written as "above 0" so that a value that is not a number also gives 0.
    return area > 0 ? std::sqrt(area) : 0.0;
}

} // namespace

// reset comes last because it writes to the labels and the bar, which exist only once both build
// methods have run.
LevelStatus::LevelStatus()
{
    setName("levelstatus");
    setRaiseOnClick(false);
    setCell(hud::findCell(kGrowthPicture, kUser));
    placeAbsolute(*this, OGUI::Anchor::Left, OGUI::Anchor::Top, kMargin, kMargin);
    setAlpha(1.0);
    buildSizeChildren();
    buildSpecialChildren();
    reset();
}

// Defined here because the header only forward-declares the label and bar classes, and unique_ptr
// needs the complete types to delete them.
LevelStatus::~LevelStatus() = default;

void LevelStatus::buildSizeChildren()
{
    sizeBox_ = std::make_unique<OGUI::Window>();
    placeAbsolute(*sizeBox_, OGUI::Anchor::Left, OGUI::Anchor::Top, 0, 0);
    sizeBox_->setSize(kSizeBoxWidth, kSizeBoxHeight);
    addChild(sizeBox_.get());
    sizeLabel_ = whiteLabel(OGUI::Anchor::Top, kSizeLabelTop);
    sizeLabel_->setFontByIndex(kSizeLabelFont);
    sizeBox_->addChild(sizeLabel_.get());

    growthBar_ = std::make_unique<OGUI::GraphicProgressBar>();
    placeAbsolute(*growthBar_, OGUI::Anchor::Left, OGUI::Anchor::Top, kBarLeftMargin, kBarTopMargin);
    growthBar_->setSize(kBarWidth, kBarHeight);
    for (const char* piece : {kBarLeft, kBarMiddle, kBarRight})
        hud::findCell(piece, kUser);
    growthBar_->setImages(kBarLeft, kBarMiddle, kBarRight, "", "", "");
    addChild(growthBar_.get());
}

void LevelStatus::buildSpecialChildren()
{
    specialBox_ = std::make_unique<OGUI::Window>();
    placeAbsolute(*specialBox_, OGUI::Anchor::Left, OGUI::Anchor::Top, 0, 0);
    specialBox_->setSize(kSpecialBoxWidth, kSpecialBoxHeight);
    addChild(specialBox_.get());
    countLabel_ = whiteLabel(OGUI::Anchor::Top, kCountLabelMargin);
    specialBox_->addChild(countLabel_.get());
    totalLabel_ = whiteLabel(OGUI::Anchor::Bottom, kCountLabelMargin);
    specialBox_->addChild(totalLabel_.get());
}

// The multiplier goes back to 0 too, so lengths are formatted as 0 until setUnitMultiplier is
// called again.
void LevelStatus::reset()
{
    hasVictorySize_ = false;
    hasSpecials_ = false;
    victorySize_ = 0;
    specialsTotal_ = 0;
    unitMultiplier_ = 0;
    area_ = 0;
    currentText_.clear();
    targetText_.clear();
    sizeLabel_->setText(currentText_);
    growthBar_->setValueImmediately(0);
    specialsShown_ = 0;
    countLabel_->setText("0");
    growthBar_->setVisible(false);
    countLabel_->setVisible(false);
}

void LevelStatus::setUnitMultiplier(double multiplier)
{
    unitMultiplier_ = multiplier;
}

// The target text is made once, with the multiplier of that moment. A later change of multiplier
// does not refresh it, and the comparison in isVictorySizeReached would then mix two scales.
void LevelStatus::setVictorySize(bool has, double size)
{
    hasVictorySize_ = has;
    victorySize_ = size;
    growthBar_->setVisible(has);
    sizeLabel_->setVisible(has);
    if (!has)
        return;
    showPicture(kGrowthPicture);
    targetText_ = formatLength(size);
}

// The total is also the upper limit for setSpecialsEaten, so it has to be set before the count.
void LevelStatus::setSpecials(bool has, int total)
{
    hasSpecials_ = has;
    specialsTotal_ = total;
    countLabel_->setVisible(has);
    totalLabel_->setVisible(has);
    specialBox_->setVisible(has);
    if (!has)
        return;
    showPicture(kSpecialsPicture);
    totalLabel_->setText(intToString(total));
}

void LevelStatus::setGrowth(double area)
{
    area_ = area;
    if (hasVictorySize_) {
        // The bar follows the goo's length, not its area. A goal of no size is reached
        // by any goo at all.
        const double goal = lengthOf(victorySize_);
        // With a goal area of 400 and an area of 100 the lengths are 20 and 10, so the bar is half
        // full, although the area is only a quarter of the goal.
        growthBar_->setValue(goal > 0 ? std::clamp(lengthOf(area) / goal, 0.0, 1.0) : 1.0);
        // Past the goal the text stays at the target instead of growing further. An area exactly
        // at the goal goes on to the ordinary formatting below.
        if (area > victorySize_) {
            currentText_ = targetText_;
            sizeLabel_->setText(currentText_);
            growthBar_->setValue(1);
            return;
        }
    }
    currentText_ = formatLength(area);
    sizeLabel_->setText(currentText_);
}

void LevelStatus::setSpecialsEaten(int count)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a total of 5 a count of 7 shows 5; with a total of -1 it shows 0.
    specialsShown_ = std::clamp(count, 0, std::max(specialsTotal_, 0));
    countLabel_->setText(intToString(specialsShown_));
}

bool LevelStatus::isVictorySizeReached()
{
    if (!hasVictorySize_)
        return false;
    // Equal texts are enough, because formatting may round an area just short of the goal to the
    // target's reading, and the player would then see the goal met without winning. The area test
    // covers a goal passed while the texts differ.
    if (currentText_ != targetText_ && !(area_ >= victorySize_))
        return false;
    growthBar_->setValue(1);
    return true;
}

void LevelStatus::draw()
{
    // The graphic's own drawing is used only when there is an image map; otherwise the plain
    // window drawing takes over.
    if (getImageMap())
        OGUI::Graphic::draw();
    else
        OGUI::Window::draw();
}

void LevelStatus::showPicture(const char* cellName)
{
    // A missing picture keeps the one shown before rather than leaving a blank.
    if (const ImageCell* cell = hud::findCell(cellName, kUser))
        setCell(cell);
}

// Takes an area, not a length: with a multiplier of 0.5 an area of 400 is handed on as 10.
std::string LevelStatus::formatLength(double area) const
{
    return SizeUnits::instance()->format(lengthOf(area) * unitMultiplier_);
}
