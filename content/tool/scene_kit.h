// Pieces shared by the full-screen pictures: skies and bands of colour that the two
// art sets paint differently, rolling ground, scattered detail that is the same on
// every run, and the game's own characters put into a scene.
#pragma once

#include "content/tool/picture.h"
#include "content/tool/raster.h"

#include <cstdint>
#include <vector>

namespace art::scenes {

// A fixed scramble of a number, for detail that varies but never between runs.
std::uint32_t scramble(std::uint32_t n);
// 0 to 1, from scramble.
float fraction(std::uint32_t n);

// Paints `area` fading from `top` to `bottom`: a smooth gradient in the new set,
// `steps` flat stripes in the classic one.
void paintFade(const Target& target, Box area, Rgba top, Rgba bottom, ArtSet set, int steps = 6);

// The land under a wavy top edge from x1 to x2: y = base + the sum of the waves
// (amplitude, wavelength, phase), filled down to `floor`.
struct Wave {
    float amplitude, wavelength, phase;
};
Shape ground(float x1, float x2, float base, const std::vector<Wave>& waves, float floor);
// The height of that edge at x.
float groundTop(float x, float base, const std::vector<Wave>& waves);

// A puffy cloud `width` wide, its flat foot at `foot`.
Shape cloud(Vec2 foot, float width);

// The first cell of `picture` moved so its middle lands on `at`, `width` wide,
// turned `degrees` clockwise, its rims kept at a weight that shows.
std::vector<Item> placed(const PictureDef& picture, Vec2 at, float width, float degrees = 0);

// The grey goo as the player knows it, `width` across, looking along `look`.
void addGoo(std::vector<Item>& items, Vec2 at, float width, Vec2 look);

} // namespace art::scenes
