// The count-up of what was eaten: kind by kind, each after a short pause in which its
// picture fades in, at a rate that lets a small count tick by one at a time and a
// huge one finish in seconds. A press inside the grid's box hurries the rest of it.
#include "framework/core/frame_timer.h"
#include "framework/core/text_format.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/audio/sound_effect.h"
#include "gameplay/records/eaten_tally.h"
#include "screens/results/victory_window.h"
#include "screens/results/victory_window_parts.h"

#include <algorithm>
#include <climits>

namespace {

// Normally an item takes about this long, within these rates per second.
constexpr double kNormalSeconds = 2.0;
constexpr double kNormalSlowest = 30.0;
constexpr double kNormalFastest = 10000.0;
constexpr double kNormalPause = 0.2;
// Hurried, each item takes about this long.
constexpr double kFastSeconds = 0.02;
constexpr double kFastSlowest = 3000.0;
constexpr double kFastFastest = 1000000.0;
constexpr double kFastPause = 0.001;

constexpr float kClickVolume = 1.0f;
constexpr float kClickPan = 0.0f;

} // namespace

void VictoryWindow::resetCountUp()
{
    count_ = CountUp{};
    showTotal();
}

void VictoryWindow::startCountUp()
{
    if (tallyItemCount() > 0)
        count_.counting = true;
    else
        count_.done = true;
}

int VictoryWindow::tallyItemCount() const
{
    return tally_ ? tally_->getItemCount() : 0;
}

void VictoryWindow::update()
{
    if (GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::FancyWindow::update();
    if (count_.counting && !count_.done)
        countStep();
}

VictoryWindow::Speed VictoryWindow::speedFor(int count) const
{
    if (count_.fast)
        return {std::clamp(count / kFastSeconds, kFastSlowest, kFastFastest), kFastPause};
    return {std::clamp(count / kNormalSeconds, kNormalSlowest, kNormalFastest), kNormalPause};
}

void VictoryWindow::countStep()
{
    const EatenTallyItem* item = tally_ ? tally_->getItem(count_.itemIndex) : nullptr;
    // The tally changed under the window (a level loaded meanwhile): nothing left to count.
    if (!item) {
        count_.counting = false;
        count_.done = true;
        return;
    }
    const int count = item->count;
    const Speed speed = speedFor(count);
    const double delta = FrameTimer::instance()->delta();
    // The rate's fraction of a thing carries over, so slow rates still count.
    const double carried = count_.fraction + delta;
    // A long stall of the frame timer must not overflow the count.
    const int counted = static_cast<int>(std::min(carried * speed.rate, static_cast<double>(INT_MAX)));
    count_.fraction = carried - counted / speed.rate;

    count_.sinceStep += delta;
    if (count_.sinceStep <= speed.pause)
        return;
    const int step = std::max(0, std::min(counted, count - count_.countedInItem));
    count_.lastStepAmount = step;
    count_.lastStepDef = item->def;
    count_.shownTotal += step;
    showTotal();
    if (step > 0)
        playClick();
    count_.countedInItem += step;
    if (count_.countedInItem < count)
        return;
    ++count_.itemIndex;
    count_.countedInItem = 0;
    count_.sinceStep = 0;
    if (count_.itemIndex >= tallyItemCount()) {
        count_.counting = false;
        count_.done = true;
    }
}

void VictoryWindow::showTotal()
{
    parts_->eatenValue.setText(formatThousands(count_.shownTotal));
}

void VictoryWindow::playClick()
{
    if (click_ && !click_->isPlaying())
        click_->play(kClickVolume, kClickPan);
}

void VictoryWindow::mouseDown(int x, int y, int button)
{
    const OGUI::GraphicGroupBox& box = parts_->groupBox;
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    if (lx >= box.getX() && lx < box.getX() + box.getWidth() && ly >= box.getY() && ly < box.getY() + box.getHeight())
        count_.fast = true;
    OGUI::FancyWindow::mouseDown(x, y, button);
}
