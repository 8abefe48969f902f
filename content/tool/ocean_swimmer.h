// The body of anything that swims by bending: a tapering outline along a spine that
// sways more towards the tail, and the fins that ride on it. Seen from above, facing +x.
#pragma once

#include "content/tool/creature_kit.h"
#include "content/tool/shape.h"

#include <vector>

namespace art::ocean {

struct SwimmerPlan {
    float headX = 0, tailX = 0; // nose and the root of the tail fin
    float midY = 0;
    float halfWidth = 0;     // at the widest
    float noseLength = 0.2f; // share of the length over which the nose rounds out
    float tailWidth = 0.15f; // share of halfWidth left at the tail's root
    float sway = 0;          // how far the tail swings either way
    float waves = 0.4f;      // bends along the body at once
};

// The spine's point at t (0 the nose, 1 the tail's root) in a swimming cycle at `phase`.
Vec2 spineAt(const SwimmerPlan& plan, float t, float phase);
// Half the body's width at t.
float halfWidthAt(const SwimmerPlan& plan, float t);
// The outline of the body.
Shape swimmerOutline(const SwimmerPlan& plan, float phase);
// A forked tail fin at the tail's root, `length` long and `spread` to either side.
Shape tailFin(const SwimmerPlan& plan, float phase, float length, float spread, float notch = 0.55f);
// Eyes either side of the spine at t, `apart` from it, looking ahead.
creatures::FacePlan swimmerEyes(const SwimmerPlan& plan, float t, float phase, float apart, float radius, float brow);
// A fin reaching out sideways (side -1 the upper, 1 the lower) from t along the body,
// swept back by `sweep` degrees.
Shape sideFin(const SwimmerPlan& plan, float t, float phase, float side, float reach, float chord, float sweep);

} // namespace art::ocean
