#pragma once
// A counted hold that one entity keeps on another it targets, so the target can tell
// every holder when it leaves the world.
#include <cstdint>

class Entity;

struct EntityReference {
    Entity* target = nullptr;
    // At least 1 while the record is listed.
    int32_t count = 0;
};
