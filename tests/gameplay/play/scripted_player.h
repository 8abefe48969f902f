#pragma once
// A scripted player whose only way into the game is the input a player's hands make:
// it reads the play screen's world and answers with one step of input (ReplayStep),
// which ReplayFeed hands to the game. The tests play levels with it, and the bot game
// of the whole-game tests plays with it in a real window.
#include "backend/engine_input.h"
#include "framework/ui/key_index.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/replay_recording.h"
#include "world/entities/entity.h"
#include "world/entity_list/entity_list.h"
#include "world/reactions/reaction_effect.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Looks at the world a few times a second, as a player glances at the screen, and
// holds its hand still in between. A hunter goes for the meal that is biggest for the
// way to it and bends away from whatever would eat or sting the goo; a reckless player
// heads for the nearest thing that would eat the goo. With nothing to go for it roams
// a fixed round of the level. It draws no random numbers: the world's own sequence
// must stay the world's.
class ScriptedPlayer {
public:
    enum class Style { Hunter, Reckless };
    enum class Hand { Mouse, Keys };

    // Steps between two looks (about a fifth of a second at the game's step).
    static constexpr int kLookSteps = 12;
    // Mouse motion per step, in pixels, when heading somewhere: a steady push that the
    // goo's damping turns into about two thirds of its top speed.
    static constexpr double kMotion = 3.4;
    // Between two looks the hand keeps the goo on its way, as a player's does: the
    // push along the heading, plus a correction of the drift across it, so the goo
    // closes on a meal instead of circling it. The cruise is about the speed that push
    // holds against the goo's damping.
    static constexpr double kCruise = 400.0;
    static constexpr double kCorrection = 0.02;
    static constexpr double kMostMotion = 8.0;
    // What a 1024 x 768 screen shows around the goo.
    static constexpr double kSeeX = 460.0;
    static constexpr double kSeeY = 340.0;
    static constexpr double kPreyMargin = 0.9;
    static constexpr double kDangerReach = 140.0;
    static constexpr double kDangerWeight = 2.5;
    static constexpr double kRiskyMeal = 0.6;
    static constexpr double kRoamMargin = 180.0;
    static constexpr double kRoamReached = 120.0;
    // A key goes down once the heading leans this far along its axis.
    static constexpr double kKeyLean = 0.38;

    ScriptedPlayer(Style style, Hand hand) : style_(style), hand_(hand) {}

    // The input of the next step, from the world as the last step left it.
    ReplayStep decide(GameWindow& play)
    {
        const Entity* goo = play.getPlayer();
        if (stepsToLook_-- <= 0) {
            stepsToLook_ = kLookSteps - 1;
            heading_ = goo && play.getEntityList() ? heading(*goo, *play.getEntityList(), play) : Vector2();
            held_ = inputFor(heading_);
        }
        if (hand_ == Hand::Mouse && goo && heading_.length() > 0.0)
            return steadyPush(goo->getVelocity());
        return held_;
    }

    // How close a point lies to what would eat or sting the goo: 0 clear of every
    // danger, 1 at a danger's rim; push gathers the ways away, the nearer the stronger.
    static double dangerAt(Vector2 point, double radius, const Entity& goo, const EntityList& list,
                           Vector2* push = nullptr)
    {
        double worst = 0.0;
        for (const auto& entity : list.getEntities()) {
            if (!isAlive(*entity, goo) || !isDanger(*entity, goo))
                continue;
            const Vector2 away = point - entity->getPosition();
            const double gap = away.length() - entity->getRadius() - radius;
            if (gap >= kDangerReach)
                continue;
            const double closeness = 1.0 - std::max(gap, 0.0) / kDangerReach;
            worst = std::max(worst, closeness);
            if (push)
                *push = *push + unit(away) * closeness;
        }
        return worst;
    }

private:
    static Vector2 unit(Vector2 v) { return v.length() > 0.0 ? v / v.length() : Vector2(); }

    static bool isAlive(const Entity& other, const Entity& goo)
    {
        return &other != &goo && !other.isDead() && !other.isBeingEaten();
    }

    static bool isEater(const Entity& other, const Entity& goo) { return other.getReactionEffect(&goo) == kEffectEat; }

    static bool isDanger(const Entity& other, const Entity& goo)
    {
        const ReactionEffect effect = other.getReactionEffect(&goo);
        return effect == kEffectEat || effect == kEffectDamage || effect == kEffectDamageDestroySelf;
    }

    static bool isInSight(const Entity& other, const Entity& goo)
    {
        const Vector2 off = other.getPosition() - goo.getPosition();
        return std::fabs(off.x) <= kSeeX && std::fabs(off.y) <= kSeeY;
    }

    static const Entity* bestMeal(const Entity& goo, const EntityList& list)
    {
        const Entity* best = nullptr;
        double bestValue = 0.0;
        for (const auto& entity : list.getEntities()) {
            const Entity& prey = *entity;
            if (!isAlive(prey, goo) || !isInSight(prey, goo) || prey.getArea() > goo.getArea() * kPreyMargin ||
                goo.getReactionEffect(&prey) != kEffectEat ||
                dangerAt(prey.getPosition(), prey.getRadius(), goo, list) > kRiskyMeal)
                continue;
            const double distance = (prey.getPosition() - goo.getPosition()).length() + kSeeY / 4;
            const double value = prey.getArea() / distance;
            if (value > bestValue) {
                bestValue = value;
                best = &prey;
            }
        }
        return best;
    }

    static const Entity* nearestEater(const Entity& goo, const EntityList& list)
    {
        const Entity* nearest = nullptr;
        double nearestDistance = 0.0;
        for (const auto& entity : list.getEntities()) {
            if (!isAlive(*entity, goo) || !isEater(*entity, goo))
                continue;
            const double distance = (entity->getPosition() - goo.getPosition()).length();
            if (!nearest || distance < nearestDistance) {
                nearest = entity.get();
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    // The corners of the level's inner part, in turn.
    Vector2 roamPoint(const Entity& goo, GameWindow& play)
    {
        const double x = play.getWorldMaxX() - kRoamMargin;
        const double y = play.getWorldMaxY() - kRoamMargin;
        const Vector2 round[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
        constexpr int kCorners = 4;
        if ((round[roamCorner_] - goo.getPosition()).length() < kRoamReached)
            roamCorner_ = (roamCorner_ + 1) % kCorners;
        return round[roamCorner_];
    }

    Vector2 heading(const Entity& goo, const EntityList& list, GameWindow& play)
    {
        if (style_ == Style::Reckless) {
            const Entity* eater = nearestEater(goo, list);
            return unit((eater ? eater->getPosition() : roamPoint(goo, play)) - goo.getPosition());
        }
        Vector2 push;
        dangerAt(goo.getPosition(), goo.getRadius(), goo, list, &push);
        const Entity* meal = bestMeal(goo, list);
        const Vector2 goal = meal ? meal->getPosition() : roamPoint(goo, play);
        return unit(push * kDangerWeight + unit(goal - goo.getPosition()));
    }

    ReplayStep steadyPush(Vector2 velocity) const
    {
        Vector2 motion = heading_ * kMotion + (heading_ * kCruise - velocity) * kCorrection;
        motion.clampLength(0.0, kMostMotion);
        ReplayStep step;
        step.motionX = static_cast<int>(std::lround(motion.x));
        step.motionY = static_cast<int>(std::lround(motion.y));
        return step;
    }

    ReplayStep inputFor(Vector2 heading) const
    {
        ReplayStep step;
        if (hand_ == Hand::Mouse) {
            step.motionX = static_cast<int>(std::lround(heading.x * kMotion));
            step.motionY = static_cast<int>(std::lround(heading.y * kMotion));
            return step;
        }
        if (heading.x < -kKeyLean)
            step.keys.push_back(keyIndex(KeyLeft));
        if (heading.y < -kKeyLean)
            step.keys.push_back(keyIndex(KeyUp));
        if (heading.y > kKeyLean)
            step.keys.push_back(keyIndex(KeyDown));
        if (heading.x > kKeyLean)
            step.keys.push_back(keyIndex(KeyRight));
        std::sort(step.keys.begin(), step.keys.end());
        return step;
    }

    Style style_;
    Hand hand_;
    int stepsToLook_ = 0;
    int roamCorner_ = 0;
    ReplayStep held_;
    Vector2 heading_;
};
