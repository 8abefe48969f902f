// The laboratory's furniture and glassware for the pictures that tell the goo's
// escape: the bench, the round flask it sleeps in, test tubes, a conical flask, the
// microscope and the night window. Everything is placed by its foot or its middle, in
// picture pixels, and drawn at a weight that suits its size.
#pragma once

#include "content/tool/picture.h"

#include <vector>

namespace art::labprops {

const Rgba glassRim = hex(0x4f7484);
const Rgba mint = hex(0x8fe3cc);
const Rgba wallTop = hex(0x2f6170);
const Rgba wallBottom = hex(0x1c3946);

// Clear glass: pale, see-through, with a teal rim.
Look glass(float weight);

// A bench top from x1 to x2 whose working surface is at `top`, its front face
// reaching down to `floor`, with drawer fronts along it.
void addBench(std::vector<Item>& items, float x1, float x2, float top, float floor, float weight);

// A round-bottomed flask: the bulb of `radius` round `bulb`, a neck `neck` long above
// it. The liquid fills the bulb up to `level` (0 empty, 1 full). What the flask holds
// is drawn after `addFlaskBack` and before `addFlaskLiquid`, so that it shows through
// the liquid and the glass.
struct Flask {
    Vec2 bulb;
    float radius = 60;
    float neck = 60;
    float level = 0.55f;
    Rgba liquid = mint;
    float weight = 1.5f;
};
void addFlaskBack(std::vector<Item>& items, const Flask& flask);
void addFlaskLiquid(std::vector<Item>& items, const Flask& flask);
void addFlaskFront(std::vector<Item>& items, const Flask& flask);
// The top of the neck, where something climbing out comes up.
Vec2 flaskMouth(const Flask& flask);
float neckHalfWidth(const Flask& flask);

// A rack of test tubes standing on `foot`, one tube per colour.
void addTubeRack(std::vector<Item>& items, Vec2 foot, float height, const std::vector<Rgba>& liquids, float weight);

// A conical flask standing on `foot`.
void addConicalFlask(std::vector<Item>& items, Vec2 foot, float height, Rgba liquid, float weight);

// A microscope standing on `foot`, its eyepiece to the left.
void addMicroscope(std::vector<Item>& items, Vec2 foot, float height, float weight);

// A window onto the night: its sky, the moon and a few stars, in a white frame.
void addNightWindow(std::vector<Item>& items, Box pane, float weight);

// The pale wash of moonlight from a window falling onto the floor or a bench.
void addMoonbeam(std::vector<Item>& items, Box pane, float reachY, float lean);

// Grid paper: a light sheet ruled in cyan every `step` pixels.
void addGridPaper(std::vector<Item>& items, Box sheet, float step, float weight);

// Bubbles rising in a liquid, the same on every run for the same `seed`.
void addBubbles(std::vector<Item>& items, Box area, int count, unsigned seed, float size);

} // namespace art::labprops
