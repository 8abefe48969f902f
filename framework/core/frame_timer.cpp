#include "framework/core/frame_timer.h"

#include <SDL.h>

namespace {

// Under load the simulation slows down rather than jumping; nor is a step ever
// treated as shorter than a millisecond.
constexpr double kShortestStep = 0.001;
constexpr double kLongestStep = 0.05;
constexpr double kRateWindow = 2.0;

} // namespace

double FrameTimer::currentDelta = 0.01;

FrameTimer::FrameTimer() : lastTicks_(SDL_GetTicks())
{
    // A new timer has not ticked yet, whatever an earlier one left behind.
    currentDelta = 0.01;
}

void FrameTimer::tick()
{
    if (fixedStep_ > 0.0) {
        tickAt(lastTicks_ + static_cast<uint32_t>(fixedStep_ * 1000.0 + 0.5));
        return;
    }
    tickAt(SDL_GetTicks());
}

void FrameTimer::tickAt(uint32_t nowMs)
{
    previousDelta_ = delta_;
    // Unsigned difference: the tick counter's wrap after about 49 days is still a short step.
    const uint32_t elapsedMs = nowMs - lastTicks_;
    double seconds = elapsedMs / 1000.0;
    if (seconds < kShortestStep)
        seconds = kShortestStep;
    if (seconds > kLongestStep)
        seconds = kLongestStep;
    rawDelta_ = seconds;
    delta_ = seconds;
    currentDelta = delta_;
    lastTicks_ = nowMs;
    gatherRate();
}

void FrameTimer::gatherRate()
{
    if (rawDelta_ <= 0.0)
        return;
    ++frameCount_;
    windowTime_ += rawDelta_;
    rateSum_ += 1.0 / rawDelta_;
    if (windowTime_ > kRateWindow) {
        fps_ = rateSum_ / frameCount_;
        windowTime_ = 0.0;
        rateSum_ = 0.0;
        frameCount_ = 0;
    }
}

void FrameTimer::setDelta(double seconds)
{
    delta_ = seconds;
    currentDelta = seconds;
}
