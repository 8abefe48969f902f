/*
 * Makes repeatable random numbers by adding a fixed odd step to a 64-bit state and scrambling the
 * sum; the other draws are derived from that number. Equal seeds give equal results only while the
 * calls keep their order.
 */
#include "content/audio/synth/random.h"

namespace synth {

namespace {

constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ull;
constexpr double toUnit = 1.0 / 9007199254740992.0; // 2^-53
constexpr int mantissaShift = 11;

std::uint64_t mixed(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t Random::next()
{
    state_ += golden;
    return mixed(state_);
}

double Random::uniform()
{
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> mantissaShift) * toUnit;
}

double Random::range(double low, double high)
{
    return low + (high - low) * uniform();
}

int Random::below(int count)
{
    if (count < 1)
        return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

bool Random::chance(double probability)
{
    return uniform() < probability;
}

float Random::bipolar()
{
    return static_cast<float>(uniform() * 2.0 - 1.0);
}

Random Random::fork(std::uint64_t salt) const
{
    // Reads the state without advancing it, so forking twice with one salt between draws gives the
    // same stream twice.
    return Random(mixed(state_ ^ mixed(salt + golden)));
}

std::uint64_t seedFor(const std::string& name)
{
    constexpr std::uint64_t fnvOffset = 0xCBF29CE484222325ull;
    constexpr std::uint64_t fnvPrime = 0x100000001B3ull;
    std::uint64_t hash = fnvOffset;
    for (unsigned char c : name)
        hash = (hash ^ c) * fnvPrime;
    return mixed(hash);
}

} // namespace synth
