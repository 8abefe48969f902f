// The laboratory's kinds, smallest first. Sizes are areas in world units: the goo
// starts a level at 250 unless its level file says otherwise, so the smallest prey is
// eaten at once and the largest kinds are the level's dangers until the goo outgrows
// them. Kinds larger than the goo eat it; the goo eats kinds smaller than itself.
#include "content/tool/catalogue.h"
#include "content/tool/kind_kit.h"
#include "content/tool/lab_creatures.h"

namespace art {

namespace {

// food() fills in the sound, colour, coverage and shape but leaves the reactions alone, and none
// are added here.
EntityDefinition spore()
{
    EntityDefinition d =
        food(still("spore", "lab_spore", "spore"), "eat_small", hex(0x8fdcb4), roundCoverage, {hitCircle(0.42)});
    d.wobbles = true;
    d.guide = {8, 60, "passive prey that drifts (movedirection) and is eaten at once"};
    return d;
}

EntityDefinition bacterium()
{
    EntityDefinition d = animated("bacterium");
    d.sounds.eaten = "eat_small";
    d.effectColour = hex(0x9fd45b);
    d.aspectRatio = 2;
    d.areaCoverage = 0.72;
    // At 240 degrees a second a half turn takes at least 0.75 seconds.
    facesAhead(d, 240);
    d.shapes = {hitRect(0.72, 0.3, 0.06)};
    // Other bacteria are bounced off whatever their size, while a goo is eaten when it is the
    // smaller.
    d.reactions = {jostles("bacterium"), eatsSmallerGoo()};
    d.guide = {20, 150, "prey that swims away from the goo (evade); bacteria jostle each other"};
    return d;
}

EntityDefinition paramecium()
{
    EntityDefinition d = animated("paramecium");
    d.sounds.eaten = "eat_squish";
    d.effectColour = hex(0x7fcfe6);
    // The 160.0 keeps this a floating-point division and gives about 1.67; 160 / 96 in integers
    // would give 1.
    d.aspectRatio = 160.0 / 96;
    d.areaCoverage = 0.7;
    facesAhead(d, 300);
    // Two overlapping circles, their centres 0.32 apart, cover a long body that a single circle
    // would fit badly.
    d.shapes = {hitCircle(0.2, 0.2), hitCircle(0.22, -0.12)};
    d.reactions = {eatsSmaller("spore"), eatsSmaller("bacterium"), jostles("paramecium"), eatsSmallerGoo()};
    d.guide = {80, 600, "quick prey that flees (evade) and grazes on spores and bacteria"};
    return d;
}

EntityDefinition amoeba()
{
    EntityDefinition d = animated("amoeba");
    // Sounds are given by position, so an empty string has to hold the place of one that is left
    // out.
    d.sounds = {"eat_squish", "bite", "", ""};
    d.effectColour = hex(0xc6a4f2);
    d.areaCoverage = 0.7;
    d.wobbles = true;
    d.shapes = {hitCircle(0.34)};
    // The any-kind entry covers whatever is smaller, so the three things an amoeba leaves alone
    // are named with ignores, ahead of it. A new kind that it should not eat needs its own entry
    // here.
    d.reactions = {ignores("antisepticdrop"), ignores("pipettetip"), ignores("clay"), eatsSmallerGoo(),
                   eatsAnythingSmaller()};
    d.guide = {300, 3000, "hunter (attack) that engulfs anything smaller, the goo too"};
    return d;
}

EntityDefinition dustMite()
{
    // animated() sets no picture or cell, so this name has to match the animation that
    // dustMiteArt() makes.
    EntityDefinition d = animated("dustmite");
    d.sounds = {"eat_crunch", "bite", "hurt", ""};
    d.effectColour = hex(0xd9b47a);
    // The shape of the 160 x 128 frames in dustMiteArt(): 160 / 128 = 1.25. Change both together.
    d.aspectRatio = 1.25;
    d.areaCoverage = 0.6;
    facesAhead(d, 200);
    d.shapes = {hitCircle(0.3, -0.04)};
    d.reactions = {eatsSmaller("spore"), eatsSmaller("bacterium"), jostles("dustmite"), eatsSmallerGoo()};
    d.guide = {800, 8000, "hunter (attack) that bites; it also picks off spores and bacteria"};
    return d;
}

EntityDefinition tardigrade()
{
    EntityDefinition d = animated("tardigrade");
    d.sounds = {"eat_squish", "", "hurt", ""};
    d.effectColour = hex(0xf4bb9f);
    d.aspectRatio = 1.6;
    d.areaCoverage = 0.62;
    // The slowest turner among the kinds that face ahead: a half turn takes two seconds.
    facesAhead(d, 90);
    d.shapes = {hitRect(0.8, 0.42, 0.04)};
    d.reactions = {eatsSmallerGoo()};
    d.guide = {2000, 20000,
               "passive giant that ambles about (movedirection, stayinlevel); it swallows a smaller goo that bumps "
               "into it"};
    return d;
}

EntityDefinition whiteBloodCell()
{
    EntityDefinition d = animated("whitebloodcell");
    d.sounds = {"eat_squish", "zap", "hurt", "hum_loop"};
    d.effectColour = hex(0xd9c8f2);
    d.areaCoverage = roundCoverage;
    d.wobbles = true;
    d.shapes = {hitCircle(0.4)};
    d.reactions = {eatsSmaller("bacterium"), eatsSmaller("spore"), jostles("whitebloodcell"), eatsSmallerGoo()};
    d.guide = {1500, 15000,
               "patrolling hunter (pathfollow, and attack when the goo comes near) that cleans up bacteria, spores "
               "and the goo"};
    return d;
}

EntityDefinition antisepticDrop()
{
    EntityDefinition d = still("antisepticdrop", "lab_antisepticdrop", "antisepticdrop");
    d.sounds = {"zap", "zap", "", "bubble_loop"};
    d.effectColour = hex(0xf29a2e);
    d.areaCoverage = 0.68;
    d.wobbles = true;
    // The guide text below repeats the 15 seconds in words, so change both together.
    d.lifeSeconds = 15;
    d.shapes = {hitCircle(0.32, 0, 0.1)};
    // There is no eatsSmallerGoo() here: the goo is hurt at any size, and the drop destroys itself
    // in doing so.
    d.reactions = {hurtsGooAndIsGone(), eatsSmaller("bacterium")};
    d.guide = {60, 800,
               "hazard the goo cannot eat (movedirection, or attack): it stings and bursts on touch, kills bacteria, "
               "dries up after 15 s"};
    return d;
}

EntityDefinition pipetteTip()
{
    EntityDefinition d = still("pipettetip", "lab_pipettetip", "pipettetip");
    d.sounds = {"eat_crunch", "", "", "engine_loop"};
    d.effectColour = hex(0xf7d247);
    d.aspectRatio = 192.0 / 72;
    d.areaCoverage = 0.55;
    facesAhead(d, 120);
    d.pushesOffItsFaces = true;
    d.shapes = {hitRect(0.94, 0.32)};
    // The goo is matched twice, by its own kind and by the any-kind entry; both say to eat it when
    // smaller, so they agree.
    d.reactions = {eatsSmallerGoo(), eatsAnythingSmaller()};
    d.guide = {3000, 30000,
               "hazard on a path (pathfollow) that sucks up whatever is smaller; a goo larger than it eats it"};
    return d;
}

EntityDefinition clay()
{
    EntityDefinition d =
        food(still("clay", "lab_clay", "clay"), "eat_crunch", hex(0xc97b4c), 0.74, {hitCircle(0.42, 0, 0.04)});
    d.wobbles = true;
    d.guide = {100, 2000,
               "passive prey that rolls about (movedirection, stayinlevel) shedding crumbs, as its kind trails soil"};
    return d;
}

} // namespace

// Takes the pictures out of a list that creatureArt() returns by value, so moving from its
// elements harms no other caller. labCreatureAnimations() asks for its own list in the same way.
std::vector<PictureDef> labCreaturePictures()
{
    std::vector<PictureDef> pictures;
    for (lab::CreatureArt& art : lab::creatureArt())
        pictures.push_back(std::move(art.picture));
    return pictures;
}

std::vector<AnimationDefinition> labCreatureAnimations()
{
    std::vector<AnimationDefinition> animations;
    // Kinds with a still picture have an empty optional, which must not be dereferenced, and are
    // skipped.
    for (lab::CreatureArt& art : lab::creatureArt())
        if (art.animation)
            animations.push_back(std::move(*art.animation));
    return animations;
}

// These kinds are tied to the pictures and animations above by name alone, so a kind added here
// also needs its art in creatureArt().
std::vector<EntityDefinition> labCreatureDefinitions()
{
    return {spore(),      bacterium(),      paramecium(),     amoeba(),     dustMite(),
            tardigrade(), whiteBloodCell(), antisepticDrop(), pipetteTip(), clay()};
}

} // namespace art
