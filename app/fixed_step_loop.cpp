#include "app/fixed_step_loop.h"

FixedStepLoop::Pass FixedStepLoop::advance(uint32_t nowMs, int stepMs, int maxUpdatesPerRender)
{
    if (!ticksRead_) {
        lastTicks_ = nowMs;
        ticksRead_ = true;
    }
    // Unsigned difference: the tick counter's wrap still gives a small interval.
    const uint32_t elapsed = nowMs - lastTicks_;
    lastTicks_ = nowMs;
    accumulatorMs_ +=
        elapsed > static_cast<uint32_t>(kStallLimitMs) * 2 ? kStallLimitMs * 2 : static_cast<int>(elapsed);

    const bool first = passCount_ == 0;
    Pass pass;
    if (accumulatorMs_ >= stepMs || first) {
        accumulatorMs_ -= stepMs;
        pass.update = true;
        ++updatesSinceRender_;
    }
    if (accumulatorMs_ < 0)
        accumulatorMs_ = 0;
    // After a stall the backlog is dropped and exactly one step remains due.
    if (accumulatorMs_ > kStallLimitMs)
        accumulatorMs_ = stepMs + 1;

    if (updatesSinceRender_ != 0 && (accumulatorMs_ <= stepMs || updatesSinceRender_ >= maxUpdatesPerRender || first)) {
        pass.render = true;
        updatesSinceRender_ = 0;
    }
    ++passCount_;
    return pass;
}

int FixedStepLoop::msUntilDue(int stepMs) const
{
    const int wait = stepMs - accumulatorMs_;
    return wait > 0 ? wait : 0;
}
