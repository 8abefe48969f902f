#pragma once
// The player's steering of the goo. Which control method applies is read every frame:
// mouse and keyboard (relative mouse motion, the arrows and W, A, S, D, and the first
// two pads push the goo), touch (pressing the mouse picks a point to travel to or a
// thing to chase) or none. It is the goo's only controller and always the active one.
#include "framework/core/vector2.h"
#include "world/controllers/entity_controller.h"

class PlayerInput;

class ControllerGreyGoo : public EntityController {
public:
    static constexpr int32_t kType = 0;
    // The touch method's modes.
    static constexpr int32_t kGoToPoint = 0;
    static constexpr int32_t kChaseTarget = 1;

    // list: unused, the searches go through the play screen's list; the goo passes null.
    ControllerGreyGoo(WorldHost* game, EntityList* list);
    ~ControllerGreyGoo() override;

    void onTargetRemoved(Entity* target) override;
    // Stops travelling and chasing; the play screen resets it when play resumes.
    void resetTarget() override;
    void think() override;
    double getPriority() override;
    void act() override;

    // Pulls toward point when active, and damps always.
    virtual void steerTo(Vector2 point, bool active);
    // e's box of 1.5 times the larger of the two radii lies wholly outside the level.
    virtual bool isOutsideLevel(Entity* e);
    virtual void chaseTarget();
    virtual void goToPoint();
    virtual void actTouch();
    // One pad's direction, no longer than 1: the d-pad when it is pressed harder than
    // the stick is tilted, else the stick, which reads 0 below a tenth of its travel.
    virtual Vector2 getPadVector(int pad);
    // The stronger of the two pads.
    virtual Vector2 getPadDirection();
    virtual void actMouseKeyboard();

    bool isKeyboardSteering() const { return keyboardSteering_; }
    double getTimeSinceKeys() const { return timeSinceKeys_; }
    int32_t getTouchMode() const { return touchMode_; }
    bool isMovingToPoint() const { return movingToPoint_; }
    bool hasTarget() const { return hasTarget_; }
    Entity* getTarget() const { return target_; }
    Vector2 getStartPoint() const { return startPoint_; }
    Vector2 getDestination() const { return destination_; }

private:
    struct Limits {
        double maxAccel;
        double maxSpeed;
        double keyAccel;
        double diagonalAccel;
    };

    Limits mouseKeyboardLimits() const;
    // The pointer's world position; false without a camera to map it through.
    bool pointerInWorld(PlayerInput& input, Vector2& point) const;
    void pickTouchGoal(Vector2 point);
    void holdTarget(Entity* target);
    void dropTarget();
    // Damping: factor 6 while keyboard steering is set, else 2.
    void damp(double factor, double dt);
    // Adds a and its side term over dt, then limits the speed.
    void push(Vector2 a, double maxSpeed, double dt);

    bool keyboardSteering_ = false;
    double timeSinceKeys_;
    int32_t touchMode_ = kGoToPoint;
    bool movingToPoint_ = false;
    bool hasTarget_ = false;
    Entity* target_ = nullptr;
    Vector2 startPoint_;
    Vector2 destination_;
};

// Of a push a against velocity v: a vector along a as long as v's part across a, which
// helps the goo turn.
Vector2 sideTerm(Vector2 a, Vector2 v);
