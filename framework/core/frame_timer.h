#pragma once
// The length of each fixed step, read by everything that moves with time. It is a
// stored value, not a fresh clock reading, so every object of one step sees the same time.
#include "framework/core/singleton.h"

#include <cstdint>

class FrameTimer : public Singleton<FrameTimer> {
public:
    // A copy of delta written by every tick; 0.01 until the first one. Some readers
    // use it directly instead of asking the timer.
    static double currentDelta;

    FrameTimer();

    static void destroyInstance() { destroy(); }

    // Once per fixed step, first thing of the update.
    void tick();
    // tick() with the clock reading given, so the step arithmetic can be driven exactly.
    void tickAt(uint32_t nowMs);
    // Tests and tools can set the frame time.
    void setDelta(double seconds);
    // From now on every tick lasts this long instead of reading the clock, so a test
    // steps screens through their timings exactly; 0 goes back to the clock.
    void setFixedStep(double seconds) { fixedStep_ = seconds; }

    // Seconds of this step, 0.001..0.05; 0 before the first tick.
    double delta() const { return delta_; }
    // Mean of the per-step rates over the last window of about 2 s; 0 until one closes.
    double fps() const { return fps_; }

private:
    void gatherRate();

    double fixedStep_ = 0.0;
    double rawDelta_ = 0.0;
    double delta_ = 0.0;
    double previousDelta_ = 0.0;
    uint32_t lastTicks_ = 0;
    double fps_ = 0.0;
    double windowTime_ = 0.0;
    double rateSum_ = 0.0;
    int frameCount_ = 0;
};
