#pragma once
// One timed emission of a level's emitter: at time seconds into the level, one entity.
// A non-zero path position moves where that emitter's paths start, from this emission on.

struct ScheduledEmit {
    double time = 0.0;
    double pathPosition = 0.0;
};
