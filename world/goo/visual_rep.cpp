/*
 * Holds the state shared by looks and turns an owner's speed into an animation rate, which
 * setSpeed() hands to the kind's own setRate(). The owner is a plain pointer that is never deleted
 * here.
 */
#include "world/goo/visual_rep.h"

#include <algorithm>

VisualRep::~VisualRep() = default;

void VisualRep::reset()
{
    owner_ = nullptr;
    activeMin_ = 0.0;
    activeMax_ = kWidestRange;
    rateMappingOn_ = false;
    rateDivisor_ = 1.0;
    rateMin_ = kSlowestRate;
    rateMax_ = kFastestRate;
}

bool VisualRep::isGooLook()
{
    return false;
}

void VisualRep::setOwner(Entity* owner)
{
    owner_ = owner;
}

Entity* VisualRep::getOwner()
{
    return owner_;
}

void VisualRep::setActiveRange(double min, double max)
{
    activeMin_ = min;
    activeMax_ = max;
}

void VisualRep::setRateMapping(bool on, double divisor, double min, double max)
{
    rateMappingOn_ = on;
    rateDivisor_ = divisor;
    rateMin_ = min;
    rateMax_ = max;
}

// Both ends count as inside.
bool VisualRep::isInActiveRange(double value)
{
    return activeMin_ <= value && value <= activeMax_;
}

// A divisor of 0 would make the rate endless; the rate is then held at its top.
void VisualRep::setSpeed(double value)
{
    if (!rateMappingOn_)
        return;
    const double rate = rateDivisor_ != 0.0 ? value / rateDivisor_ : rateMax_;
    // std::clamp needs its low bound not above the high one, hence the max. With divisor 240 and
    // the default limits, speed 120 gives rate 0.5.
    setRate(std::clamp(rate, rateMin_, std::max(rateMin_, rateMax_)));
}

void VisualRep::updateFaceStill(GreyGoo*)
{
}
