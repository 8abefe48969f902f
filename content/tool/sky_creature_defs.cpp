// The sky's kinds, smallest first. Sizes are areas in world units: the goo starts each
// sky level at about 250, so the flocks are eaten at once and the storms and fighters
// are the dangers until the goo outgrows them. Everything that lives eats a smaller goo;
// the craft and the weather are things, and only the storm and the flares hurt it.
#include "content/tool/kind_kit.h"
#include "content/tool/sky_area.h"
#include "content/tool/sky_creatures.h"

namespace art::sky {

namespace {

// Builds the game data for each of the sky's kinds and gathers it into one list. Each builder
// starts from a shared helper (animated, still or food) under the kind's name, then sets the
// shape, sounds, reactions and guide text that differ. The same names label the pictures and the
// tips, so a kind must be renamed in all of them together. Hit shapes are written as fractions,
// placed from the middle of the box with y growing downwards. Every kind here either faces ahead
// or wobbles, and none does both.
EntityDefinition starlings()
{
    EntityDefinition d = animated("sky_starlings");
    d.sounds.eaten = "eat_small";
    d.effectColour = hex(0x6a6fa8);
    // The picture's cell is 160 by 112, so the box takes the same proportion, about 1.43; if the
    // cell size in starlingsArt changes, this must change with it or the flock looks stretched.
    d.aspectRatio = 160.0 / 112;
    d.areaCoverage = 0.45;
    facesAhead(d, 320);
    d.shapes = {hitCircle(0.44, 0.02)};
    // The flock is prey and a danger at once: it bumps its own kind, and it can eat a goo smaller
    // than itself.
    d.reactions = {jostles("sky_starlings"), eatsSmallerGoo()};
    d.guide = {10, 120, "quick prey that wheels away from the goo (evade); flocks jostle each other"};
    return d;
}

EntityDefinition kite()
{
    EntityDefinition d = food("sky_kite", "eat_crunch", hex(0xe8544e), 0.4, {hitCircle(0.42, 0, -0.06)});
    d.wobbles = true;
    d.guide = {20, 300, "passive prey that tugs about on the wind (movedirection with a wide variance)"};
    return d;
}

EntityDefinition hotAirBalloon()
{
    // Two circles follow the picture: a big one above the middle for the envelope and a small one
    // below for the basket, so the empty air beside the ropes does not count as a hit.
    EntityDefinition d =
        food("sky_hotairballoon", "puff", hex(0xf28a3c), 0.55, {hitCircle(0.4, 0, -0.1), hitCircle(0.12, 0, 0.38)});
    d.aspectRatio = 0.8;
    d.wobbles = true;
    d.guide = {60, 900, "passive prey that rises slowly (movedirection up) and leaves the level (leavelevel)"};
    return d;
}

EntityDefinition glider()
{
    EntityDefinition d = food("sky_glider", "eat_crunch", hex(0xe9edf5), 0.3,
                              {hitCircle(0.3, 0.02), hitRect(0.6, 0.09), hitRect(0.14, 0.94, 0.02)});
    // Narrower than tall, because the glider faces +x and its wings stretch along y.
    d.aspectRatio = 128.0 / 192;
    facesAhead(d, 100);
    d.guide = {100, 1500, "prey that circles a thermal on a looping path (pathfollow loop)"};
    return d;
}

EntityDefinition cloud()
{
    EntityDefinition d = food("sky_cloud", "puff", hex(0xf4f7ff), 0.6,
                              {hitCircle(0.3, -0.17, 0.04), hitCircle(0.34, 0, -0.02), hitCircle(0.3, 0.17, 0.04)});
    d.aspectRatio = 1.5;
    d.wobbles = true;
    d.guide = {300, 6000, "passive prey, slow and plentiful: the big meals (movedirection, stayinlevel)"};
    return d;
}

EntityDefinition airliner()
{
    EntityDefinition d = still("sky_airliner");
    // These are filled by position, so the two middle entries must stay for engine_loop to land in
    // the fourth slot.
    d.sounds = {"eat_crunch", "", "", "engine_loop"};
    d.effectColour = hex(0xdfe6f3);
    d.aspectRatio = 192.0 / 176;
    d.areaCoverage = 0.33;
    facesAhead(d, 30);
    d.shapes = {hitCircle(0.3, 0.04), hitRect(0.92, 0.14), hitRect(0.22, 0.8, -0.04)};
    d.guide = {400, 8000, "prey that crosses on a straight lane and is gone (movedirection without variance)"};
    return d;
}

EntityDefinition stormCell()
{
    EntityDefinition d = animated("sky_stormcell");
    d.sounds = {"eat_squish", "", "hurt", "hum_loop"};
    d.effectColour = hex(0x8d86b8);
    d.aspectRatio = 192.0 / 144;
    d.areaCoverage = 0.55;
    d.wobbles = true;
    d.shapes = {hitCircle(0.2, -0.2, -0.02), hitCircle(0.24, 0.0, -0.1), hitCircle(0.2, 0.22, -0.02)};
    // Unlike the starlings and the fighter, the storm only hurts a smaller goo and has no reaction
    // that eats it.
    d.reactions = {hurtsSmallerGoo()};
    d.guide = {800, 12000,
               "hazard that drifts (movedirection) and stings a smaller goo with lightning (the emitter's "
               "absdamage and fracdamage); a bigger goo eats it"};
    return d;
}

EntityDefinition fighter()
{
    EntityDefinition d = still("sky_fighter");
    d.sounds = {"eat_crunch", "zap", "hurt", "engine_loop"};
    d.effectColour = hex(0x9aa7bf);
    d.aspectRatio = 1.25;
    d.areaCoverage = 0.38;
    facesAhead(d, 160);
    d.shapes = {hitRect(0.95, 0.16), hitRect(0.36, 0.7, -0.12)};
    d.reactions = {jostles("sky_fighter"), eatsSmallerGoo()};
    d.guide = {1000, 12000,
               "hunter (attack) that swallows a smaller goo and fires flares at it (shot); it flees a bigger "
               "one (evade)"};
    return d;
}

EntityDefinition flare()
{
    EntityDefinition d = still("sky_flare");
    d.sounds = {"zap", "zap", "", ""};
    d.effectColour = hex(0xff7a3d);
    d.areaCoverage = 0.5;
    d.wobbles = true;
    // A flare that touches nothing still ends after 4 seconds; the guide text below repeats the
    // number, so change both.
    d.lifeSeconds = 4;
    d.shapes = {hitCircle(0.3)};
    d.reactions = {hurtsGooAndIsGone()};
    d.guide = {80, 900,
               "shot (movedirection) that stings the goo and burns out on touch, or after 4 s; a goo bigger than it "
               "swallows it"};
    return d;
}

EntityDefinition weatherBalloon()
{
    EntityDefinition d =
        food("sky_weatherballoon", "puff", hex(0xf3f1ea), 0.48, {hitCircle(0.36, 0, -0.14), hitCircle(0.1, 0, 0.4)});
    d.aspectRatio = 128.0 / 176;
    d.wobbles = true;
    d.guide = {500, 8000, "passive prey that climbs out of the top of the level (movedirection up, leavelevel)"};
    return d;
}

} // namespace

std::vector<CreatureArt> creatureArt()
{
    return {starlingsArt(), kiteArt(),      hotAirBalloonArt(), gliderArt(), cloudArt(),
            airlinerArt(),  stormCellArt(), fighterArt(),       flareArt(),  weatherBalloonArt()};
}

std::vector<EntityDefinition> creatureDefinitions()
{
    // Kept in the same order as creatureArt, so each definition sits at the same index as its
    // picture.
    return {starlings(), kite(),      hotAirBalloon(), glider(), cloud(),
            airliner(),  stormCell(), fighter(),       flare(),  weatherBalloon()};
}

} // namespace art::sky
