#pragma once
// Temporary stand-in for the entity emitter: only the count of the entities it spawned
// that are still in the world, which each of them lowers as it leaves.
#include <cstdint>

class EntityEmitter {
public:
    virtual ~EntityEmitter() = default;

    // An entity this emitter spawned has left the world.
    virtual void onEntityRemoved() { --liveCount_; }

    int32_t getLiveCount() const { return liveCount_; }
    void setLiveCount(int32_t count) { liveCount_ = count; }

private:
    int32_t liveCount_ = 0;
};
