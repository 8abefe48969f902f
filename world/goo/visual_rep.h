#pragma once
// A look of a world object that may depend on the size it is shown at. Its only kind is
// the new art's face of the player's goo (VisualRepGoo); the base keeps what any look
// would share: its owner, the size range in which it applies and the mapping of the
// owner's speed to an animation rate.
#include "framework/core/vector2.h"

#include <memory>
#include <string>

class Entity;
class GreyGoo;
class ViewTransform;

struct Colour;

class VisualRep {
public:
    static constexpr double kWidestRange = 100000000.0;
    static constexpr double kSlowestRate = 0.0001;
    static constexpr double kFastestRate = 10000.0;

    VisualRep() = default;
    VisualRep(const VisualRep&) = default;
    VisualRep& operator=(const VisualRep&) = delete;

    // The virtual operations, in the order kinds rely on.
    virtual void setRate(double rate) = 0;
    virtual ~VisualRep();
    // Restores the base's initial values.
    virtual void reset();
    virtual std::string getName() = 0;
    virtual void preloadImages() = 0;
    virtual bool isGooLook();
    virtual void setOwner(Entity* owner);
    virtual Entity* getOwner();
    virtual void setActiveRange(double min, double max);
    virtual void setRateMapping(bool on, double divisor, double min, double max);
    virtual bool isInActiveRange(double value);
    // With the rate mapping on, the rate follows the speed; otherwise nothing.
    virtual void setSpeed(double value);
    virtual void setPosition(Vector2 position) = 0;
    virtual void setAngle(double degrees) = 0;
    virtual void ignoreFiveValues(double a, double b, double c, double d, double e) = 0;
    virtual void ignoreDouble(double value) = 0;
    virtual void setDrawSize(double size) = 0;
    virtual void setScale(double scale) = 0;
    virtual void setColour(float r, float g, float b, float a) = 0;
    virtual double constantOneA() = 0;
    virtual double constantOneB() = 0;
    virtual double constantZeroA() = 0;
    virtual double constantZeroB() = 0;
    virtual double constantZeroC() = 0;
    virtual double constantZeroD() = 0;
    virtual void ignoreValue(double value) = 0;
    virtual int getKind() = 0;
    virtual std::unique_ptr<VisualRep> clone() = 0;
    virtual bool constantFalse() = 0;
    virtual void noActionA() = 0;
    virtual void noActionB() = 0;
    virtual void updateFaceStill(GreyGoo* owner);
    virtual void updateFaceAnimated(GreyGoo* owner) = 0;
    virtual void ignoreThreeValues(double a, double b, double c) = 0;
    virtual void draw(const ViewTransform& view) = 0;
    virtual void drawTinted(const ViewTransform& view, const Colour& colour, Vector2 offset) = 0;

    bool isRateMappingOn() const { return rateMappingOn_; }

private:
    Entity* owner_ = nullptr;
    double activeMin_ = 0.0;
    double activeMax_ = kWidestRange;
    bool rateMappingOn_ = false;
    double rateDivisor_ = 1.0;
    double rateMin_ = kSlowestRate;
    double rateMax_ = kFastestRate;
};
