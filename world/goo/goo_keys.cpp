/*
 * Turns held arrow or letter keys into a push for the goo by taking the first matching row of a
 * fixed table. No match gives nullopt rather than a zero vector, so the caller can tell that no
 * steering key is held.
 */
#include "world/goo/goo_keys.h"

#include "framework/ui/key_index.h"
#include "world/goo/player_input.h"

#include <array>

namespace {

constexpr int kLeft = keyIndex(KeyLeft);
constexpr int kUp = keyIndex(KeyUp);
constexpr int kDown = keyIndex(KeyDown);
constexpr int kRight = keyIndex(KeyRight);
constexpr int kA = keyIndex(engineLetterKey('A'));
constexpr int kD = keyIndex(engineLetterKey('D'));
constexpr int kS = keyIndex(engineLetterKey('S'));
constexpr int kW = keyIndex(engineLetterKey('W'));

// A row matches when both arrows, or both letters, are held; a single key's row names
// its key twice. dx and dy are the signs of the push.
struct KeyRow {
    int arrows[2];
    int letters[2];
    int dx, dy;
    bool diagonal;
};

// Diagonals come first, since a single key's row would also match while two are held. Of opposite
// keys the earlier row wins: down over up, left over right. The up arrow with D is no diagonal and
// pushes up only.
constexpr std::array<KeyRow, 8> kRows{{
    {{kDown, kLeft}, {kS, kA}, -1, +1, true},
    {{kLeft, kUp}, {kA, kW}, -1, -1, true},
    {{kUp, kRight}, {kW, kD}, +1, -1, true},
    {{kRight, kDown}, {kD, kS}, +1, +1, true},
    {{kDown, kDown}, {kS, kS}, 0, +1, false},
    {{kUp, kUp}, {kW, kW}, 0, -1, false},
    {{kLeft, kLeft}, {kA, kA}, -1, 0, false},
    {{kRight, kRight}, {kD, kD}, +1, 0, false},
}};

bool bothDown(PlayerInput& input, const int (&keys)[2])
{
    return input.isKeyDown(keys[0]) && input.isKeyDown(keys[1]);
}

} // namespace

std::optional<Vector2> keyVector(PlayerInput& input, double keyAccel, double diagonalAccel)
{
    for (const KeyRow& row : kRows) {
        if (!bothDown(input, row.arrows) && !bothDown(input, row.letters))
            continue;
        const double push = row.diagonal ? diagonalAccel : keyAccel;
        return Vector2(row.dx * push, row.dy * push);
    }
    return std::nullopt;
}
