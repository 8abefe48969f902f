#include "content/tool/ocean_swimmer.h"

#include "content/tool/creature_kit.h"

#include <algorithm>
#include <cmath>

namespace art::ocean {

namespace {

using creatures::pi;
constexpr int outlineSteps = 18;

// Which way the spine runs at t, as a unit vector from nose to tail.
Vec2 spineHeading(const SwimmerPlan& plan, float t, float phase)
{
    constexpr float dt = 0.02f;
    const Vec2 d = spineAt(plan, std::min(t + dt, 1.0f), phase) - spineAt(plan, std::max(t - dt, 0.0f), phase);
    const float l = length(d);
    return l > 0 ? d * (1 / l) : Vec2{-1, 0};
}

} // namespace

Vec2 spineAt(const SwimmerPlan& plan, float t, float phase)
{
    const float x = plan.headX + (plan.tailX - plan.headX) * t;
    const float bend = plan.sway * t * t * creatures::wave(phase - plan.waves * t);
    return {x, plan.midY + bend};
}

float halfWidthAt(const SwimmerPlan& plan, float t)
{
    const float nose = std::sqrt(std::clamp((t + 0.015f) / plan.noseLength, 0.0f, 1.0f));
    const float taper =
        1 - (1 - plan.tailWidth) * std::pow(std::max(t - plan.noseLength, 0.0f) / (1 - plan.noseLength), 1.6f);
    return plan.halfWidth * nose * taper;
}

Shape swimmerOutline(const SwimmerPlan& plan, float phase)
{
    std::vector<Vec2> upper, lower;
    for (int i = 0; i <= outlineSteps; ++i) {
        const float t = static_cast<float>(i) / outlineSteps;
        const Vec2 p = spineAt(plan, t, phase);
        const Vec2 h = spineHeading(plan, t, phase);
        const Vec2 across{-h.y, h.x};
        const float w = halfWidthAt(plan, t);
        upper.push_back(p - across * w);
        lower.push_back(p + across * w);
    }
    std::vector<Vec2> through = upper;
    through.insert(through.end(), lower.rbegin(), lower.rend() - 1);
    return blob(through);
}

Shape tailFin(const SwimmerPlan& plan, float phase, float length, float spread, float notch)
{
    const Vec2 root = spineAt(plan, 1, phase);
    const Vec2 back = spineHeading(plan, 1, phase);
    // The fin trails the body's swing a little, which is what makes it look as if it pushes.
    const float lag = plan.sway * 0.35f * creatures::wave(phase - plan.waves - 0.15f);
    const Vec2 across{-back.y, back.x};
    const Vec2 tip = root + back * length + across * lag;
    return polygon({root - back * (length * 0.12f) - across * (spread * 0.22f), tip - across * spread,
                    root + back * (length * notch) + across * (lag * 0.6f), tip + across * spread,
                    root - back * (length * 0.12f) + across * (spread * 0.22f)},
                   2.5f);
}

creatures::FacePlan swimmerEyes(const SwimmerPlan& plan, float t, float phase, float apart, float radius, float brow)
{
    const Vec2 at = spineAt(plan, t, phase);
    return {at + Vec2{0, -apart}, at + Vec2{0, apart}, radius, {0.9f, 0}, brow, creatures::backwards};
}

Shape sideFin(const SwimmerPlan& plan, float t, float phase, float side, float reach, float chord, float sweep)
{
    const Vec2 root = spineAt(plan, t, phase);
    const Vec2 back = spineHeading(plan, t, phase);
    const Vec2 across = Vec2{-back.y, back.x} * side;
    const Vec2 base = root + across * (halfWidthAt(plan, t) * 0.7f);
    const float a = sweep * pi / 180;
    const Vec2 out = across * std::cos(a) + back * std::sin(a);
    return polygon({base - back * (chord * 0.5f), base + out * reach,
                    base + out * (reach * 0.8f) + back * (chord * 0.4f), base + back * (chord * 0.5f)},
                   3);
}

} // namespace art::ocean
