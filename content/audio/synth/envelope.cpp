/*
 * Computes loudness curves in two ways: Adsr::at works out the level for any time directly, while
 * AdsrRun reaches a similar curve by repeated multiplication. AdsrRun::next carries state from
 * sample to sample, so one object serves one note, from its start. In both, the release begins at
 * whatever level the note had reached. decayLevel and riseLevel are independent of any note.
 */
#include "content/audio/synth/envelope.h"

#include "content/audio/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double sixtyDecibels = 6.907755278982137; // ln 1000
constexpr double decayShape = 4.6;                  // ln 100: the decay is 99 % done at its time

} // namespace

double Adsr::holding(double time) const
{
    // With a zero attack this test fails from time 0 on, so the division never meets a zero.
    if (time < attack)
        return time / attack;
    const double sinceAttack = time - attack;
    if (decay <= 0.0)
        return sustain;
    // With sustain 0.7 and decay 0.1, the level 0.1 s after the attack is 0.7 + 0.3 * 0.01 =
    // 0.703.
    return sustain + (1.0 - sustain) * std::exp(-decayShape * sinceAttack / decay);
}

double Adsr::at(double time, double held) const
{
    if (time < 0.0)
        return 0.0;
    if (time < held)
        return holding(time);
    if (release <= 0.0)
        return 0.0;
    const double through = (time - held) / release;
    if (through >= 1.0)
        return 0.0;
    // The exponential alone would end at 0.01; the straight-line factor takes it to zero. Halfway
    // through, the level is about 0.1 * 0.5 = 0.05 of its start.
    return holding(held) * std::exp(-decayShape * through) * (1.0 - through);
}

AdsrRun::AdsrRun(const Adsr& shape, double held)
    : attack_(samplesFor(shape.attack)),
      held_(samplesFor(held)),
      release_(samplesFor(shape.release)),
      sustain_(shape.sustain),
      excess_(1.0 - shape.sustain)
{
    // Without a decay the excess is dropped, so the level goes straight from the attack to the
    // sustain.
    if (shape.decay > 0.0)
        decayStep_ = std::exp(-decayShape / (shape.decay * sampleRate));
    else
        excess_ = 0.0;
    if (release_ > 0)
        releaseStep_ = std::exp(-decayShape / static_cast<double>(release_));
}

double AdsrRun::next()
{
    const std::size_t i = index_++;
    // Read before the excess shrinks, so the first sample after the attack is at full level.
    double holding = sustain_ + excess_;
    if (i < attack_) {
        holding = static_cast<double>(i) / static_cast<double>(attack_);
    } else if (i < held_) {
        excess_ *= decayStep_;
    }
    if (i < held_)
        return holding;
    // Caught on the one sample where the key is let go; a note released during its attack fades
    // from the height reached so far.
    if (i == held_)
        releaseFrom_ = i < attack_ ? holding : sustain_ + excess_;
    const std::size_t into = i - held_;
    // Also returns before the division when the release has no samples.
    if (into >= release_)
        return 0.0;
    const double through = static_cast<double>(into) / static_cast<double>(release_);
    const double level = releaseFrom_ * releaseCurve_ * (1.0 - through);
    releaseCurve_ *= releaseStep_;
    return level;
}

double decayLevel(double time, double seconds)
{
    if (seconds <= 0.0)
        return 0.0;
    return std::exp(-sixtyDecibels * std::max(time, 0.0) / seconds);
}

double riseLevel(double time, double seconds)
{
    if (seconds <= 0.0)
        return 1.0;
    return std::clamp(time / seconds, 0.0, 1.0);
}

} // namespace synth
