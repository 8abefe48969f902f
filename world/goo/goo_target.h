#pragma once
// What the goo knows of the prey it shows: copied from the prey while it is the best
// prey of the frame, coasting on its last velocity once it is not, and the indicator's
// fading in and out as the best prey changes.
#include "framework/core/vector2.h"
#include "world/entities/entity_def.h"

class Entity;

struct TargetTrack {
    // Compared by identity only; its data are copied while it is the frame's best prey.
    const Entity* target = nullptr;
    Vector2 position;
    double area = 0.0;
    double radius = 0.0;
    EntityColour colour;
    double width = 10.0;
    double height = 10.0;
    double angle = 0.0;
    Vector2 velocity;
    double angularVelocity = 0.0;
    bool fadeOut = false;
    bool fadeIn = false;
    // 0 .. 1.
    double indicatorAlpha = 0.0;
    // 0 .. 1, by the prey's distance from the goo's rim.
    double indicatorFade = 0.0;
    // The target is this frame's best prey.
    bool isBest = false;

    // One drawn frame of dt with best the frame's best prey (possibly null).
    void advance(Entity* best, double dt);
    // The goo ate the target: it is forgotten with the indicator invisible.
    void forget();

private:
    void refresh(Entity& best);
    void coast(double dt);
    void fade(Entity* best, double dt);
};
