// Pieces shared by the pictures beside the areas' tips: each a square picture of the
// goo meeting what a level is about, framed as its area frames it and put together
// from the area's own pictures of its kinds, so the tip shows exactly what the player
// will meet. An area writes each tip as a list of steps drawn in order.
#pragma once

#include "content/tool/lab_creatures.h"
#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art::tips {

constexpr int tipSize = 240;
constexpr Vec2 tipMiddle{tipSize / 2.0f, tipSize / 2.0f};

// An area's pictures of its kinds, found by map name.
class TipKinds {
public:
    // `whose` names the tips in the line logged for a map name that is not there.
    TipKinds(std::vector<PictureDef> pictures, std::string whose);
    TipKinds(std::vector<lab::CreatureArt> kinds, std::string whose);

    // The picture of `map`; the first of them, with a log line, when there is none.
    const PictureDef& operator[](const std::string& map) const;

private:
    std::vector<PictureDef> pictures_;
    std::string whose_;
};

// One step of a tip's scene: one of the area's kinds with its middle at `at`, `width`
// wide, turned `degrees` clockwise; or items already drawn (ground, trails, the goo).
class TipStep {
public:
    TipStep(const char* map, Vec2 at, float width, float degrees = 0);
    // Not explicit, so that a helper's items stand in a scene's list as they are.
    TipStep(std::vector<Item> items);

    void drawInto(std::vector<Item>& items, const TipKinds& kinds) const;

private:
    std::string map_;
    Vec2 at_{};
    float width_ = 0;
    float degrees_ = 0;
    std::vector<Item> items_;
};

struct TipPlan {
    std::string name; // the picture's map name
    std::vector<TipStep> scene;
};

// Each plan's picture: its scene's steps in order, then `over` (when given) drawn on
// top, the frame that keeps anything from seeming to stick out of the picture.
std::vector<PictureDef> drawTips(const std::vector<TipPlan>& plans, const TipKinds& kinds,
                                 void (*over)(std::vector<Item>&) = nullptr);

// The grey goo, `width` across, looking along `look`.
std::vector<Item> tipGoo(Vec2 at, float width, Vec2 look);

// A round view on the scene: an opening `radius` across in a frame `width` wide of
// `colour`, the opening's rim that colour darkened by `rimShade`.
struct RoundFrame {
    float radius;
    float width;
    Rgba colour;
    float rimShade;
};
// The frame and the opening filled with `inside`, under the scene.
void addRoundView(std::vector<Item>& items, const RoundFrame& frame, Rgba inside);
// The frame drawn again over the scene.
void addRoundFrame(std::vector<Item>& items, const RoundFrame& frame);
// The glint on the glass: a short arc at the upper left, `radius` from the middle.
void addGlint(std::vector<Item>& items, float radius, float thickness, Look look);

// A dotted loop round `centre`, flattened to `squash` of its height as seen at a slant.
std::vector<Item> dottedLoop(Vec2 centre, float radius, float squash, Rgba colour);

// Three strokes behind something on the move towards `toward`.
std::vector<Item> swoosh(Vec2 behind, Vec2 toward, float reach, Rgba colour);

} // namespace art::tips
