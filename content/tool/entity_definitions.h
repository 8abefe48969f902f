// The kinds of creature and thing a level is made of ("entitydefs.xml"): how each
// looks and sounds, how it turns, what it touches with, and what it does to what it
// touches. A level's emitters give each thing its size and its behaviour; the guide
// of each kind tells a level's author what it is meant for.
#pragma once

#include "content/tool/colour.h"

#include <optional>
#include <string>
#include <vector>

namespace art {

// Collision shapes, in fractions of the thing's larger side, offset from its centre.
struct HitShape {
    enum class Kind { Circle, RotatedRect };
    Kind kind = Kind::Circle;
    double x = 0, y = 0;
    double radius = 0.5;          // a circle's
    double width = 1, height = 1; // a rectangle's
    double degrees = 0;           // a rectangle's turn
};

HitShape hitCircle(double radius, double x = 0, double y = 0);
HitShape hitRect(double width, double height, double x = 0, double y = 0, double degrees = 0);

// How the other thing's area compares with this one's.
enum class SizeTest { All, Smaller, SmallerEqual, Larger, LargerEqual };
enum class Effect { None, Eat, Bounce, Slide, Damage, DestroySelf, DamageDestroySelf };

// What this thing does on touching another; `other` names a kind, or is "default" for
// any kind that no reaction naming it matches.
struct Reaction {
    std::string other;
    SizeTest when = SizeTest::All;
    Effect effect = Effect::None;
};
inline const char* const anyKind = "default";

const char* keyword(SizeTest test);
const char* keyword(Effect effect);

// A still picture (a named cell of a picture), or an animation.
struct EntityLook {
    std::string imageMap;
    std::string cell;
    std::string animation; // played when there is no still picture
};

// Names of the sound bank's effects and loops; empty for none.
struct EntitySounds {
    std::string eaten, attack, damage, loop;
};

// What a level's author needs to know of a kind: the areas it is made for and how it
// is meant to behave. Written beside the definition for people; the game reads none of it.
struct LevelGuide {
    double smallestArea = 0, largestArea = 0;
    std::string behaviour;
};

struct EntityDefinition {
    std::string name; // also its display name's key in "strings.xml"
    EntityLook look;
    EntitySounds sounds;
    Rgba effectColour{1, 1, 1, 1}; // its particles, and the goo's tint after a meal of it
    double aspectRatio = 1;        // width over height
    double areaCoverage = 1;       // share of its box it covers
    bool growsByEating = false;
    bool wobbles = false;
    bool facesWhereItGoes = false;
    bool turnsSmoothly = false;
    double maxTurnDegrees = 360;    // per second
    bool pushesOffItsFaces = false; // others slide off it as off a box, not a ball
    bool explodes = false;          // dies in smoke and fire
    bool touchesOnlyTheGoo = false;
    std::optional<double> lifeSeconds;
    std::vector<HitShape> shapes;
    std::vector<Reaction> reactions;
    LevelGuide guide;
};

} // namespace art
