#pragma once
// The program's one random generator. Every part draws from the same 32-bit state so
// a run seeded with the same value replays the same choices; the sequence must not
// depend on the C library, whose rand() differs from one platform to the next.
#include <cstdint>

namespace Random {

// 0..32767: state = state * 214013 + 2531011 (mod 2^32), then (state >> 16) & 32767.
int rand();
void srand(uint32_t seed);

} // namespace Random

// The range helpers divide a draw by 32767, so both ends of each range are reachable.
double random01();                        // [0, 1]
double randomRange(double lo, double hi); // [lo, hi]; hi < lo gives the reversed range
// lo + (draw mod (hi - lo)), in [lo, hi - 1]. An empty or reversed range (hi <= lo)
// gives lo without taking a draw.
int randomInt(int lo, int hi);
