#include "gameplay/audio/audio_fade.h"

#include <algorithm>
#include <cmath>

namespace {

// Frame times summed in doubles fall a hair short of a duration they add up to.
constexpr double sumTolerance = 1e-9;

} // namespace

void AudioFade::start(double seconds)
{
    duration_ = std::isfinite(seconds) ? seconds : 0.0;
    elapsed_ = 0.0;
}

void AudioFade::cancel()
{
    duration_ = 0.0;
    elapsed_ = 0.0;
}

void AudioFade::advance(double seconds)
{
    if (std::isfinite(seconds) && seconds > 0.0)
        elapsed_ += seconds;
}

bool AudioFade::isDone() const
{
    return elapsed_ + sumTolerance >= duration_;
}

double AudioFade::progress() const
{
    if (!isRunning() || isDone())
        return 1.0;
    return std::clamp(elapsed_ / duration_, 0.0, 1.0);
}
