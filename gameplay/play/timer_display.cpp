/*
 * Builds the clock as three nested widgets: a picture anchored to the top right, a box of fixed
 * size in it, and a centred label in the box. setTime rewrites the label, and setShown changes
 * what is seen without touching the stored time.
 */
#include "gameplay/play/timer_display.h"

#include "framework/core/text_format.h"
#include "framework/ui/label.h"
#include "gameplay/play/hud_lookups.h"

namespace {

const char* const kUser = "Time display";
const char* const kPicture = "gwguitime";
constexpr int kMargin = 10;
constexpr int kBoxWidth = 90;
constexpr int kBoxHeight = 36;

} // namespace

TimerDisplay::TimerDisplay()
{
    setName("timerdisplay");
    setRaiseOnClick(false);
    setCell(hud::findCell(kPicture, kUser));
    setRelativePositionFlags(false, false);
    setRelativeSizeFlags(false, false);
    setMargin(kMargin, kMargin);
    setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Top);
    setAlpha(1.0);

    timeBox_ = std::make_unique<OGUI::Window>();
    timeBox_->setRelativePositionFlags(false, false);
    timeBox_->setRelativeSizeFlags(false, false);
    timeBox_->setSize(kBoxWidth, kBoxHeight);
    timeBox_->setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Top);
    timeBox_->setMargin(0, 0);
    addChild(timeBox_.get());

    timeLabel_ = std::make_unique<OGUI::Label>();
    timeLabel_->setRelativePositionFlags(false, false);
    timeLabel_->setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Centre);
    timeLabel_->setColour(1, 1, 1, 1);
    timeBox_->addChild(timeLabel_.get());
    // Comes last because it writes to timeLabel_, which must exist by now.
    setTime(0);
}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::setTime(double seconds)
{
    seconds_ = seconds;
    timeLabel_->setText(formatTimeRounded(seconds, false));
}

void TimerDisplay::setShown(bool on)
{
    // Alpha hides the picture, while the label is switched off separately; setVisible is not
    // called on the widget itself.
    setAlpha(on ? 1.0 : 0.0);
    timeLabel_->setVisible(on);
}

void TimerDisplay::draw()
{
    // Graphic's drawing is used only when there is an image map to draw from; otherwise the plain
    // window drawing runs.
    if (getImageMap())
        OGUI::Graphic::draw();
    else
        OGUI::Window::draw();
}
