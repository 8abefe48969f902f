/*
 * Turns notes and semitone distances into frequencies and bends them over time. It works in
 * ratios, twelve semitones doubling the frequency, so the result of Vibrato::factor is multiplied
 * onto a frequency.
 */
#include "content/audio/synth/pitch.h"

#include "content/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double concertA = 440.0;
constexpr double concertANote = 69.0;
constexpr double semitonesPerOctave = 12.0;
constexpr double twoPi = 6.283185307179586;

} // namespace

double noteHz(double note)
{
    return concertA * std::exp2((note - concertANote) / semitonesPerOctave);
}

double shifted(double hz, double semitones)
{
    return hz * std::exp2(semitones / semitonesPerOctave);
}

double glide(double from, double to, double seconds, double time)
{
    // Settles a zero length here, before it could become a divisor.
    if (seconds <= 0.0 || time >= seconds)
        return to;
    const double through = std::max(time, 0.0) / seconds;
    // Equal times multiply by equal ratios: 220 to 880 Hz passes 440 halfway. Both ends must be
    // above zero.
    return from * std::pow(to / from, through);
}

double Vibrato::factor(double time) const
{
    if (time < delay)
        return 1.0;
    const double since = time - delay;
    const double amount = depth * riseLevel(since, fadeIn);
    return std::exp2(amount * std::sin(twoPi * rate * since) / semitonesPerOctave);
}

} // namespace synth
