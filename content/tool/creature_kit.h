// Pieces shared by the pictures of creatures: moving and turning outlines, faces, and
// the weight of rims and shadows for art drawn large and shown small.
#pragma once

#include "content/tool/eyes.h"
#include "content/tool/picture.h"

#include <cmath>
#include <string>
#include <vector>

namespace art::creatures {

constexpr float pi = 3.14159265f;

// One full swing, from 0 up to 1, down to -1 and back, for every 1 of `phase`: the
// beat of legs, fins and wings through an animation's frames.
inline float wave(float phase)
{
    return std::sin(2 * pi * phase);
}

// Features drawn on a creature: eyes' rims, brows, mouths.
const Rgba ink = hex(0x27303b);

// Every creature faces +x, the way the world turns a thing that faces where it goes.
// Turns are in degrees clockwise on screen, as Cairo and the shapes count them.
Shape shifted(Shape shape, Vec2 by);
Shape scaled(Shape shape, Vec2 about, float factor);
void scaleItems(std::vector<Item>& items, Vec2 about, float factor);
Shape turned(Shape shape, Vec2 about, float degrees);
Vec2 turnedPoint(Vec2 point, Vec2 about, float degrees);

// The point at `degrees` clockwise from +x, `distance` from `centre`.
Vec2 around(Vec2 centre, float distance, float degrees);

// Gives every item the rim and shadow weight of a picture `scale` times the size the
// style is set for.
void setWeight(std::vector<Item>& items, float scale);

// Looks for the parts of a creature.
inline Look only(Look look, Only set)
{
    return look.in(set);
}
inline Look flatInk(Rgba c)
{
    return Look{c}.as(Finish::Flat).bare();
}
// The same, drawn in one art set only (or both).
inline Look flatIn(Rgba c, Only set)
{
    return flatInk(c).in(set);
}
// Light: a glow in the new set, and the flat patch that stands for it in the old one.
inline Look glowNew(Rgba c)
{
    return Look{c}.as(Finish::Glow).bare().in(Only::New);
}
inline Look flatOld(Rgba c)
{
    return Look{c}.as(Finish::Flat).bare().in(Only::Old);
}
// The gloss highlight of the new set and the flat spot of light of the old one.
Look shineNew(float strength = 0.75f);
Look shineOld();

// A pair of eyes. A face that turns with its creature is seen from above, its eyes
// side by side across the heading and its top towards the back (`up` -x); one that
// never turns looks out of the picture, its top up. `brow` > 0 frowns that much (a
// hunter), < 0 lifts the brows (a worried prey).
struct FacePlan {
    Vec2 left, right; // the two eyes' centres
    float radius = 8;
    Vec2 look{0.6f, 0};
    float brow = 0;
    Vec2 up{0, -1};
};
void addEyes(std::vector<Item>& items, const FacePlan& face);
// The top of a face seen from above, on a creature heading +x.
constexpr Vec2 backwards{-1, 0};

// A face goes on last, its rims at a weight of its own, lighter than the body's, so
// the features stay crisp when the picture is shown small.
void addFace(std::vector<Item>& body, std::vector<Item> face, float weight);
// A face that is only a pair of eyes.
std::vector<Item> eyesOnly(const FacePlan& face);

// A stroke of ink through three points, bowed by the middle one: a smile, a frown.
void addMouth(std::vector<Item>& items, Vec2 from, Vec2 middle, Vec2 to, float thickness);

// A closed eye: an arc bowing away from the face's top.
void addClosedEye(std::vector<Item>& items, Vec2 centre, float halfWidth, float thickness, Vec2 up = {0, -1});

// Rosy cheeks, softer in the new set.
void addBlush(std::vector<Item>& items, Vec2 centre, float radius);

// Appends `more` to `items`.
void append(std::vector<Item>& items, std::vector<Item> more);

// A cell of the given size drawn from these items.
CellDef creatureCell(std::string name, int width, int height, std::vector<Item> items);

} // namespace art::creatures
