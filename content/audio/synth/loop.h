// Making sounds that repeat without a seam.
#pragma once

#include "content/audio/synth/signal.h"

#include <cstddef>

namespace synth {

// Folds everything past `period` samples back onto the start, round and round, and
// cuts the buffer to `period`. A note or echo ringing over the loop point then
// carries on into the start as it would when the loop repeats; for anything linear
// (notes added together, filters, rooms) the result is exactly one period of the
// endlessly repeated sound.
void wrapTail(Mono& samples, std::size_t period);
void wrapTail(Stereo& samples, std::size_t period);

// Runs a stateful process (a filter, say) over a repeating input twice and keeps
// the second pass: by then its memory holds the end of the loop, so the output
// repeats as seamlessly as the input does.
template <class Process> Mono processCircular(const Mono& cycle, Process&& process)
{
    for (float x : cycle)
        process(x);
    Mono out(cycle.size());
    for (std::size_t i = 0; i < cycle.size(); ++i)
        out[i] = static_cast<float>(process(cycle[i]));
    return out;
}

} // namespace synth
