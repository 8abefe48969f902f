#pragma once
// One short-lived sprite of a particle pool: a cell of the pool's image map that moves
// in a straight line and fades out over its life. Emitters fill the fields they need
// between ParticlePool::acquire and ParticlePool::activate.
#include "framework/core/vector2.h"

#include <cstdint>

class ImageMap;
class ParticlePool;

struct ParticleColour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

struct Particle {
    ParticlePool* pool = nullptr;
    ImageMap* imageMap = nullptr;
    int32_t cell = -1;
    Vector2 position; // world units, or pixels in a pool drawn without a view
    Vector2 velocity; // units per second
    ParticleColour colour;
    float fade = 1.0f;     // opacity, 1 - age / life while alive
    float size = 1.0f;     // drawn width, in the same units as position
    float rotation = 1.0f; // degrees
    float age = 0.0f;      // seconds since activation
    float life = 0.0f;     // seconds
    bool additive = false;
    bool finished = false;

    // The pool's bookkeeping: which of its lists holds the particle. Emitters leave it alone.
    enum class Stage { Free, Acquired, Active };
    Stage stage = Stage::Free;
};
