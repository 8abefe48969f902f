// The seeded random numbers every sound is made with.
#pragma once

#include <cstdint>
#include <string>

namespace synth {

// Our own small generator rather than the standard library's distributions, whose
// results differ between library versions: the same seed gives the same sounds on
// every machine, so the build makes the same bytes everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    double uniform();                      // [0, 1)
    double range(double low, double high); // [low, high)
    int below(int count);                  // [0, count); 0 when count < 1
    bool chance(double probability);
    float bipolar(); // [-1, 1): one sample of white noise

    // A second generator whose numbers do not follow this one's, so that adding a
    // draw to one recipe leaves the sounds made from the other stream alone.
    Random fork(std::uint64_t salt) const;

private:
    std::uint64_t state_;
};

// A seed made from a name, so each file's randomness is its own and does not depend
// on the order in which the files are made.
std::uint64_t seedFor(const std::string& name);

} // namespace synth
