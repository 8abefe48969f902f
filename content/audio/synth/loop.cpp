/*
 * Folds a buffer's tail onto its start in place, treating stereo channels separately.
 */
#include "content/audio/synth/loop.h"

namespace synth {

void wrapTail(Mono& samples, std::size_t period)
{
    if (period == 0) {
        samples.clear();
        return;
    }
    for (std::size_t i = period; i < samples.size(); ++i)
        samples[i % period] += samples[i];
    // A buffer shorter than the period is lengthened with silence.
    samples.resize(period);
}

void wrapTail(Stereo& samples, std::size_t period)
{
    wrapTail(samples.left, period);
    wrapTail(samples.right, period);
}

} // namespace synth
