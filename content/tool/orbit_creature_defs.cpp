// Orbit's kinds, smallest first. Sizes are areas in world units: the goo starts each
// orbit level at 300, so junk and energy are eaten at once, and the moons and planets
// are the level's dangers until the goo outgrows them. As everywhere, a kind larger
// than the goo swallows it, and the goo eats any kind smaller than itself.
#include "content/tool/kind_kit.h"
#include "content/tool/orbit_creatures.h"

#include "content/tool/orbit_art.h"

namespace art::orbit {

namespace {

// A ball 0.77 of its picture across: the share of its box that it covers.
constexpr double roundBodyCoverage = roundCoverage * 0.77 * 0.77;

EntityDefinition debris()
{
    EntityDefinition d = food("orbit_debris", "eat_small", hex(0xe8b640), 0.6, {hitCircle(0.38)});
    d.guide = {5, 400, "passive junk that tumbles along (movedirection, angularvel) and is eaten at once"};
    return d;
}

EntityDefinition astronaut()
{
    EntityDefinition d = still("orbit_astronaut");
    d.sounds.eaten = "eat_squeak";
    d.effectColour = hex(0xf2f4f7);
    d.areaCoverage = 0.5;
    d.wobbles = true;
    d.shapes = {hitCircle(0.36)};
    d.reactions = {jostles("orbit_astronaut")};
    d.guide = {30, 900, "prey that jets away from a goo that could eat it (evade); harmless"};
    return d;
}

EntityDefinition satellite()
{
    EntityDefinition d = still("orbit_satellite");
    d.sounds.eaten = "eat_crunch";
    d.effectColour = hex(0x6f9be0);
    d.aspectRatio = 256.0 / 96;
    d.areaCoverage = 0.55;
    facesAhead(d, 120);
    d.shapes = {hitRect(0.88, 0.3)};
    d.reactions = {eatsSmallerGoo()};
    d.guide = {60, 3000, "prey that keeps to its orbit (pathfollow, loop); a bigger one swallows a smaller goo"};
    return d;
}

EntityDefinition station()
{
    EntityDefinition d = still("orbit_station");
    d.sounds = {"eat_gulp", "", "", "hum_loop"};
    d.effectColour = hex(0xe9ecf1);
    d.aspectRatio = 256.0 / 160;
    d.areaCoverage = 0.5;
    d.pushesOffItsFaces = true;
    d.shapes = {hitRect(0.9, 0.14), hitCircle(0.12)};
    d.reactions = {eatsSmallerGoo()};
    d.guide = {1500, 30000, "passive giant on a slow orbit (pathfollow); it swallows a smaller goo"};
    return d;
}

EntityDefinition saucer()
{
    EntityDefinition d = still("orbit_saucer");
    d.sounds = {"eat_crunch", "bite", "hurt", "hum_loop"};
    d.effectColour = hex(0xa98be0);
    d.aspectRatio = 160.0 / 96;
    d.areaCoverage = 0.45;
    d.shapes = {hitCircle(0.27, 0, 0.07)};
    d.reactions = {ignores("energy1"), ignores("energy2"), jostles("orbit_saucer"), eatsSmallerGoo(),
                   eatsAnythingSmaller()};
    d.guide = {400, 20000, "hunter (attack) that beams up anything smaller, the goo too; it runs from a bigger goo"};
    return d;
}

EntityDefinition asteroid()
{
    EntityDefinition d = jostlingBody(still("orbit_asteroid"), "eat_crunch", hex(0x9a8570), 0.72, 0.4);
    d.guide = {40, 20000,
               "rocks that tumble and knock into each other (movedirection, angularvel); big ones crush a "
               "smaller goo"};
    return d;
}

EntityDefinition comet()
{
    EntityDefinition d = still("orbit_comet");
    d.sounds = {"eat_gulp", "", "", ""};
    d.effectColour = hex(0xbfefff);
    d.aspectRatio = 256.0 / 96;
    d.areaCoverage = 0.35;
    facesAhead(d, 90);
    d.shapes = {hitCircle(0.14, 0.33)};
    d.reactions = {ignores("energy1"), ignores("energy2"), eatsSmallerGoo(), eatsAnythingSmaller()};
    d.guide = {1000, 60000, "hazard that rushes along a path (pathfollow) swallowing whatever is smaller"};
    return d;
}

// Moons and planets: balls that knock into others of their kind and swallow a smaller goo.
EntityDefinition roundBody(const char* name, Rgba colour)
{
    return jostlingBody(still(name), "eat_gulp", colour, roundBodyCoverage, 0.38);
}

EntityDefinition moon()
{
    EntityDefinition d = roundBody("orbit_moon", hex(0xcfd0d4));
    d.guide = {800, 60000,
               "passive giant that drifts or orbits (movedirection, pathfollow); it swallows a smaller "
               "goo"};
    return d;
}

EntityDefinition planet()
{
    EntityDefinition d = roundBody("orbit_planet", hex(0xd8703e));
    d.guide = {2000, 80000, "passive giant on a wide orbit (pathfollow, loop); it swallows a smaller goo"};
    return d;
}

EntityDefinition gasGiant()
{
    EntityDefinition d = still("orbit_gasgiant");
    d.sounds.eaten = "eat_gulp";
    d.effectColour = hex(0xe0b27a);
    d.aspectRatio = 192.0 / 128;
    d.areaCoverage = 0.32;
    d.shapes = {hitCircle(0.23)};
    d.reactions = {eatsSmallerGoo()};
    d.guide = {5000, 100000, "the largest passive giant (pathfollow, movedirection); the last meal of orbit"};
    return d;
}

// The game's code makes both energy kinds sparkle; they are treats, never dangers.
EntityDefinition energy(const char* name, const char* map, Rgba colour)
{
    EntityDefinition d = food(still(name, map), "zap", colour, 0.5, {hitCircle(0.34)});
    d.wobbles = true;
    d.guide = {20, 2000, "special treat that sparkles and drifts (movedirection); harmless"};
    return d;
}

} // namespace

std::vector<EntityDefinition> creatureDefinitions()
{
    return {debris(),
            energy("energy1", "orbit_energy1", hex(0x6fe3ff)),
            energy("energy2", "orbit_energy2", hex(0xffd84a)),
            astronaut(),
            satellite(),
            asteroid(),
            saucer(),
            station(),
            comet(),
            moon(),
            planet(),
            gasGiant()};
}

} // namespace art::orbit
