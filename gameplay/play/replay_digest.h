#pragma once
// A fingerprint of the world after a step: every entity's kind, position and area in
// the entity list's own order, each value rounded to a fixed grid so that the same
// play gives the same number however its doubles are printed or compared. Two replays
// of one recording must give the same fingerprint after every step.
#include <cstdint>

class EntityList;

// Positions and areas are rounded to this many parts of a world unit.
constexpr double kDigestGrid = 1000.0;

// Null gives the digest of an empty world.
uint64_t worldDigest(const EntityList* list);
