#include "framework/core/rate_counter.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"

#include <cmath>

RateCounter::RateCounter(double rate) : rate_(rate)
{
    if (!std::isfinite(rate)) {
        KPTK::logText("RateCounter: rate %f is not a number of events per second; no events", rate);
        rate_ = 0.0;
    }
}

int RateCounter::count()
{
    // Without this guard a zero rate divides by zero and a negative one drives the
    // carry away without bound.
    if (!(rate_ > 0.0))
        return 0;
    double t = FrameTimer::instance()->delta();
    if (jitter_)
        t *= randomRange(0.2, 1.8);
    const double due = t + carry_;
    const int n = truncateToInt(rate_ * due);
    carry_ = due - n / rate_;
    return n;
}
