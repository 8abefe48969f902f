// The sea's kinds, smallest first. Sizes are areas in world units: the goo starts each
// sea level at about 300, so plankton and shrimps are eaten at once and the biggest
// kinds are a level's dangers until the goo outgrows them. Kinds larger than the goo
// eat it, except the jellyfish, which stings it instead.
#include "content/tool/area_catalogue.h"
#include "content/tool/kind_kit.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_kinds.h"

namespace art::ocean {

namespace {

EntityDefinition plankton()
{
    EntityDefinition d =
        food(still(kinds::plankton, "ocean_plankton"), "eat_small", hex(0x9ff0c8), 0.6, {hitCircle(0.3)});
    d.wobbles = true;
    d.guide = {10, 90, "passive prey that drifts with the water (movedirection) and is eaten at once"};
    return d;
}

EntityDefinition shrimp()
{
    EntityDefinition d = animated(kinds::shrimp, "ocean_shrimp");
    d.sounds.eaten = "eat_squeak";
    d.effectColour = hex(0xff8f7a);
    d.aspectRatio = 2;
    d.areaCoverage = 0.5;
    facesAhead(d, 320);
    d.shapes = {hitRect(0.7, 0.3, 0.05)};
    d.reactions = {eatsSmaller(kinds::plankton), eatsSmallerGoo()};
    d.guide = {25, 200, "skittish prey that scoots away from the goo (evade) and nibbles plankton"};
    return d;
}

EntityDefinition sardine()
{
    EntityDefinition d = animated(kinds::sardine, "ocean_sardine");
    d.sounds.eaten = "eat_squeak";
    d.effectColour = hex(0xaad4ea);
    d.aspectRatio = 2;
    d.areaCoverage = 0.48;
    facesAhead(d, 280);
    d.shapes = {hitRect(0.72, 0.26, 0.08)};
    d.reactions = {eatsSmaller(kinds::plankton), jostles(kinds::sardine), eatsSmallerGoo()};
    d.guide = {60, 600, "schooling prey that flees (evade); sardines jostle each other and eat plankton"};
    return d;
}

EntityDefinition jellyfish()
{
    EntityDefinition d = animated(kinds::jellyfish, "ocean_jellyfish");
    d.sounds = {"eat_squish", "", "", ""};
    d.effectColour = hex(0xd7a8f0);
    d.aspectRatio = 0.8;
    d.areaCoverage = 0.5;
    d.wobbles = true;
    d.shapes = {hitCircle(0.42, 0, -0.18)};
    d.reactions = {hurtsSmallerGoo(), eatsSmaller(kinds::plankton)};
    d.guide = {200, 3000,
               "drifting hazard (movedirection, slow) that stings a smaller goo instead of eating it; a bigger goo "
               "eats it"};
    return d;
}

EntityDefinition crab()
{
    EntityDefinition d = animated(kinds::crab, "ocean_crab");
    d.sounds = {"eat_crunch", "bite", "hurt", ""};
    d.effectColour = hex(0xf26a3d);
    d.aspectRatio = 176.0 / 128;
    d.areaCoverage = 0.55;
    d.shapes = {hitCircle(0.3, 0, 0.05)};
    d.reactions = {eatsSmaller(kinds::plankton), eatsSmaller(kinds::shrimp), jostles(kinds::crab), eatsSmallerGoo()};
    d.guide = {300, 3000,
               "sideways scuttler on the sand (movedirection, stayinlevel) that pinches (attack) a smaller "
               "goo at close range"};
    return d;
}

EntityDefinition seaTurtle()
{
    EntityDefinition d = animated(kinds::seaTurtle, "ocean_seaturtle");
    d.sounds = {"eat_gulp", "", "hurt", ""};
    d.effectColour = hex(0x93ad4f);
    d.aspectRatio = 1.2;
    d.areaCoverage = 0.62;
    facesAhead(d, 70);
    d.shapes = {hitCircle(0.36, -0.02)};
    d.reactions = {eatsSmaller(kinds::jellyfish), eatsSmallerGoo()};
    d.guide = {1000, 12000,
               "gentle giant that paddles across (movedirection) eating jellyfish; it swallows a smaller goo that "
               "bumps into it"};
    return d;
}

EntityDefinition moray()
{
    EntityDefinition d = animated(kinds::moray, "ocean_moray");
    d.sounds = {"eat_gulp", "bite", "hurt", ""};
    d.effectColour = hex(0x7fae3c);
    d.aspectRatio = 3.2;
    d.areaCoverage = 0.5;
    facesAhead(d, 360);
    d.shapes = {hitRect(0.86, 0.34, 0.04)};
    d.reactions = {eatsSmaller(kinds::sardine), eatsSmaller(kinds::shrimp), jostles(kinds::moray), eatsSmallerGoo()};
    d.guide = {800, 8000,
               "ambusher that lurks by its rock (movedirection, slow, stayinlevel) and lunges (attack, short reach, "
               "fast) at a smaller goo or fish"};
    return d;
}

EntityDefinition shark()
{
    EntityDefinition d = animated(kinds::shark, "ocean_shark");
    d.sounds = {"eat_gulp", "bite", "hurt", ""};
    d.effectColour = hex(0x7b93ad);
    d.aspectRatio = 2;
    d.areaCoverage = 0.5;
    facesAhead(d, 160);
    d.shapes = {hitRect(0.74, 0.34, 0.08)};
    d.reactions = {ignores(kinds::laserBolt), ignores(kinds::jellyfish), eatsSmallerGoo(), eatsAnythingSmaller()};
    d.guide = {1500, 20000, "the sea's hunter (attack): it eats anything smaller but jellyfish, the goo too"};
    return d;
}

EntityDefinition laserDolphin()
{
    EntityDefinition d = animated(kinds::laserDolphin, "ocean_laserdolphin");
    d.sounds = {"eat_gulp", "shoot", "hurt", ""};
    d.effectColour = hex(0x6f9fd0);
    d.aspectRatio = 2;
    d.areaCoverage = 0.5;
    facesAhead(d, 200);
    d.shapes = {hitRect(0.74, 0.3, 0.06)};
    d.reactions = {ignores(kinds::laserBolt), eatsSmaller(kinds::sardine), jostles(kinds::laserDolphin),
                   eatsSmallerGoo()};
    d.guide = {1500, 15000,
               "shooter (attack with a shot emitter of laser bolts) that hunts a smaller goo and flees a bigger one "
               "(evade); the eaten pop-up gives it a new name every time"};
    return d;
}

EntityDefinition laserBolt()
{
    EntityDefinition d = still(kinds::laserBolt, "ocean_laserbolt");
    d.sounds = {"zap", "", "", ""};
    d.effectColour = hex(0xff3b5c);
    d.aspectRatio = 3.2;
    d.areaCoverage = 0.6;
    facesAhead(d, 720);
    d.touchesOnlyTheGoo = true;
    d.lifeSeconds = 3;
    d.shapes = {hitRect(0.9, 0.4)};
    d.reactions = {hurtsGooAndIsGone()};
    d.guide = {100, 1200,
               "the laser dolphin's shot (movedirection, fast): it stings the goo and fizzles out; a goo bigger than "
               "it swallows it first"};
    return d;
}

} // namespace

std::vector<EntityDefinition> creatureDefinitions()
{
    return {plankton(),  shrimp(), sardine(), jellyfish(),    crab(),
            seaTurtle(), moray(),  shark(),   laserDolphin(), laserBolt()};
}

} // namespace art::ocean
