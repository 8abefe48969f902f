/*
 * Builds the wet part of two effects from a mono sound. The echo mixes ever quieter copies at
 * growing offsets, while the room feeds each sample through one Room per side, where combs run in
 * parallel and their sum passes the all-pass stages in turn. The filters remember earlier samples,
 * so a Room has to be fed in order and made anew for each sound.
 */
#include "content/audio/synth/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

namespace {

// A handful of parallel feedback combs of unrelated lengths smeared by two all-pass
// stages: the classic recipe for a smooth, cheap room. The right side's delays are
// a little longer than the left's, which makes the room wide.
constexpr std::array<std::size_t, 6> combLengths = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<std::size_t, 2> allPassLengths = {556, 441};
constexpr std::size_t rightSpread = 23;
constexpr float inputLevel = 0.02f;
constexpr float allPassFeedback = 0.5f;
constexpr float shortestRoom = 0.7f;
constexpr float roomRange = 0.28f;
constexpr float tiny = 1e-18f;
constexpr double silentEcho = 0.001; // -60 dB

// A ring buffer read at its oldest sample: the delay of both filters below.
class Ring {
public:
    explicit Ring(std::size_t length) : buffer_(std::max<std::size_t>(length, 1), 0.0f) {}

    float oldest() const { return buffer_[next_]; }
    // Call after oldest(): this overwrites that sample and moves on, so a value comes back after
    // exactly the ring's length in steps.
    void replaceOldest(float x)
    {
        buffer_[next_] = x;
        next_ = next_ + 1 == buffer_.size() ? 0 : next_ + 1;
    }

private:
    std::vector<float> buffer_;
    std::size_t next_ = 0;
};

class Comb {
public:
    Comb(std::size_t length, float feedback, float damping) : ring_(length), feedback_(feedback), damping_(damping) {}

    float process(float x)
    {
        const float out = ring_.oldest();
        // A low-pass inside the loop: high notes lose more on each trip round, and at damping 1
        // nothing is fed back.
        memory_ = out * (1.0f - damping_) + memory_ * damping_;
        // Cuts a fading tail to zero before it reaches denormal floats, which many processors
        // handle slowly.
        if (std::fabs(memory_) < tiny)
            memory_ = 0.0f;
        ring_.replaceOldest(x + memory_ * feedback_);
        return out;
    }

private:
    Ring ring_;
    float feedback_, damping_;
    float memory_ = 0.0f;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : ring_(length) {}

    float process(float x)
    {
        const float delayed = ring_.oldest();
        ring_.replaceOldest(x + delayed * allPassFeedback);
        return delayed - x;
    }

private:
    Ring ring_;
};

class Room {
public:
    Room(const RoomSettings& settings, std::size_t spread)
    {
        // Size 0 gives 0.7 and size 1 gives 0.98; staying below 1 is what makes the combs die
        // away.
        const float feedback = shortestRoom + roomRange * std::clamp(settings.size, 0.0f, 1.0f);
        const float damping = std::clamp(settings.damping, 0.0f, 1.0f);
        for (std::size_t length : combLengths)
            combs_.emplace_back(length + spread, feedback, damping);
        for (std::size_t length : allPassLengths)
            allPasses_.emplace_back(length + spread);
    }

    float process(float x)
    {
        float sum = 0.0f;
        for (Comb& comb : combs_)
            sum += comb.process(x * inputLevel);
        for (AllPass& pass : allPasses_)
            sum = pass.process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

} // namespace

Stereo pingPongEcho(const Mono& dry, const EchoSettings& settings)
{
    const std::size_t gap = std::max<std::size_t>(samplesFor(settings.seconds), 1);
    const float feedback = std::clamp(settings.feedback, 0.0f, 0.95f);
    std::size_t repeats = 1;
    // Feedback 0.35 stops at seven repeats, the last at 0.35^6, about 0.0018. The cap of 64 ends
    // slow decays such as 0.95.
    for (double level = feedback; level > silentEcho && repeats < 64; level *= feedback)
        ++repeats;
    Stereo out;
    float level = 1.0f;
    // The first repeat keeps the full level and goes left; even ones go right.
    for (std::size_t i = 1; i <= repeats; ++i, level *= feedback) {
        const float side = (i % 2 ? -1.0f : 1.0f) * std::clamp(settings.spread, 0.0f, 1.0f);
        mixInto(out, dry, gap * i, level, side);
    }
    out.resize(std::max(out.size(), dry.size() + gap * (repeats + 1)));
    return out;
}

Stereo roomSound(const Mono& dry, const RoomSettings& settings, double tailSeconds)
{
    Room left(settings, 0);
    Room right(settings, rightSpread);
    Stereo out;
    out.resize(dry.size() + samplesFor(tailSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Past the input, silence is fed in so that the stored sound can ring out.
        const float x = i < dry.size() ? dry[i] : 0.0f;
        out.left[i] = left.process(x);
        out.right[i] = right.process(x);
    }
    return out;
}

} // namespace synth
