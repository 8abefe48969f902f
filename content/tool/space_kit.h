// Pieces of outer space for the pictures that show the goo's last worlds: fields of
// stars that are the same on every run, glowing clouds of gas, spiral galaxies and
// planets. The new set glows; the classic set steps the same light in flat shapes.
#pragma once

#include "content/tool/picture.h"

#include <cstdint>
#include <vector>

namespace art::space {

// `count` stars scattered over `area`, the same for the same `seed`; a few of the
// brightest twinkle as four-pointed sparks.
void addStars(std::vector<Item>& items, Box area, int count, std::uint32_t seed, float brightness = 1);

// A soft cloud of gas round `centre`, `radius` across at its widest.
void addNebula(std::vector<Item>& items, Vec2 centre, float radius, Rgba colour, std::uint32_t seed);

struct Galaxy {
    Vec2 centre;
    float radius = 40;
    float tilt = 0.5f; // how round it looks: 1 face on, towards 0 edge on
    float degrees = 0; // the turn of its long axis, clockwise
    Rgba arms = hex(0xbfd2ff);
    Rgba core = hex(0xfff2c8);
};
// A spiral galaxy: a bright core and two arms of stars winding out of it.
void addGalaxy(std::vector<Item>& items, const Galaxy& galaxy);

// A lit ball with bands across it, and a ring when `ringed`.
void addPlanet(std::vector<Item>& items, Vec2 centre, float radius, Rgba colour, bool ringed = false);

} // namespace art::space
