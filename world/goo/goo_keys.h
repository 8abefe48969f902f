#pragma once
// The keys that steer the goo: the arrows and W, A, S, D, alone or in diagonal pairs.
#include "framework/core/vector2.h"

#include <optional>

class PlayerInput;

// The push of the keys held: keyAccel along an axis, diagonalAccel on each axis of a
// diagonal. The first matching row of the table wins, so of two opposite keys left
// beats right and down beats up, and an arrow with a letter is no diagonal. Nothing
// when no steering key is held.
std::optional<Vector2> keyVector(PlayerInput& input, double keyAccel, double diagonalAccel);
