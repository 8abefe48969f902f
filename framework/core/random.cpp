#include "framework/core/random.h"

namespace {

// One state for the whole program; everything runs on the main thread.
uint32_t state = 1;

constexpr double kDrawMax = 32767.0;

} // namespace

namespace Random {

int rand()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 32767u);
}

void srand(uint32_t seed)
{
    state = seed;
}

} // namespace Random

double random01()
{
    return Random::rand() / kDrawMax;
}

double randomRange(double lo, double hi)
{
    return Random::rand() / kDrawMax * (hi - lo) + lo;
}

int randomInt(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    // The width can exceed int (lo = -2^31, hi = 2^31 - 1), so reckon in 64 bits.
    const long long width = static_cast<long long>(hi) - lo;
    return static_cast<int>(lo + Random::rand() % width);
}
