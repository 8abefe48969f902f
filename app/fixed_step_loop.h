#pragma once
// The stepping rules of the main loop, apart from any window so they can be driven
// with chosen tick readings: a fixed step, at most one update per pass, a forced
// first update, and a backlog dropped after a stall.
#include <cstdint>

class FixedStepLoop {
public:
    struct Pass {
        bool update = false;
        bool render = false;
    };

    // One pass at tick reading nowMs (SDL_GetTicks). Says whether to update and
    // whether to render afterwards; a render resets the count of updates since.
    Pass advance(uint32_t nowMs, int stepMs, int maxUpdatesPerRender);

    // Milliseconds until the next update falls due (0 when one is due already).
    int msUntilDue(int stepMs) const;

    int accumulatorMs() const { return accumulatorMs_; }
    int updatesSinceRender() const { return updatesSinceRender_; }
    long passCount() const { return passCount_; }

    static constexpr int kStallLimitMs = 300;

private:
    int accumulatorMs_ = 0;
    int updatesSinceRender_ = 0;
    long passCount_ = 0;
    uint32_t lastTicks_ = 0;
    bool ticksRead_ = false;
};
