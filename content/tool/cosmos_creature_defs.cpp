// The cosmos's kinds, smallest first. Sizes are areas in world units: the goo starts
// each cosmos level at about 100 and grows some two hundred and fifty times over, so
// every kind is made for a wide span of sizes, and the unit multiplier of each level
// says how many light years a world unit is. As everywhere, a kind larger than the goo
// swallows it, and the goo eats any kind smaller than itself.
#include "content/tool/cosmos_creatures.h"
#include "content/tool/kind_kit.h"

namespace art::cosmos {

namespace {

EntityDefinition stardust()
{
    EntityDefinition d = food("cosmos_stardust", "eat_small", hex(0xe6d4ff), 0.35, {hitCircle(0.4)});
    d.guide = {5, 3000, "passive glitter that drifts and twinkles (movedirection, angularvel); eaten at once"};
    return d;
}

EntityDefinition star()
{
    EntityDefinition d = jostlingBody(still("cosmos_star"), "eat_squeak", hex(0xffd45e), 0.55, 0.38);
    d.wobbles = true;
    d.guide = {20, 20000, "prey that drifts (movedirection); a bigger star swallows a smaller goo"};
    return d;
}

EntityDefinition pulsar()
{
    EntityDefinition d = food("cosmos_pulsar", "zap", hex(0x9fe6ff), 0.4, {hitCircle(0.24)});
    d.guide = {30, 12000,
               "prey that spins (angularvel) and dashes away from a goo that could eat it (evade); "
               "harmless"};
    return d;
}

EntityDefinition nebula()
{
    EntityDefinition d = still("cosmos_nebula");
    d.sounds.eaten = "eat_squish";
    d.effectColour = hex(0xd08cff);
    d.areaCoverage = 0.6;
    d.wobbles = true;
    d.shapes = {hitCircle(0.4)};
    d.reactions = {eatsSmallerGoo()};
    d.guide = {300, 30000, "passive soft giant that drifts slowly (movedirection); it swallows a smaller goo"};
    return d;
}

EntityDefinition starCluster()
{
    EntityDefinition d =
        jostlingBody(still("cosmos_starcluster"), "eat_crunch", hex(0xffd9a0), roundCoverage * 0.8, 0.42);
    d.guide = {100, 30000,
               "prey that keeps to its orbit round a galaxy's heart (pathfollow, loop); a bigger one "
               "swallows a smaller goo"};
    return d;
}

EntityDefinition blackHole()
{
    EntityDefinition d = still("cosmos_blackhole");
    d.sounds = {"eat_gulp", "bite", "", "hum_loop"};
    d.effectColour = hex(0xb25cff);
    d.areaCoverage = 0.45;
    d.growsByEating = true;
    d.shapes = {hitCircle(0.3)};
    d.reactions = {jostles("cosmos_blackhole"), eatsSmallerGoo(), eatsAnythingSmaller()};
    d.guide = {500, 40000,
               "hunter that is drawn to anything smaller (attack) and grows on what it swallows, the goo "
               "too; it drifts away from a bigger goo (evade)"};
    return d;
}

EntityDefinition quasar()
{
    EntityDefinition d = still("cosmos_quasar");
    d.sounds = {"eat_gulp", "shoot", "hurt", "hum_loop"};
    d.effectColour = hex(0x8fb8ff);
    d.aspectRatio = 192.0 / 96;
    d.areaCoverage = 0.4;
    facesAhead(d, 90);
    d.shapes = {hitRect(0.8, 0.3, -0.04)};
    d.reactions = {jostles("cosmos_quasar"), eatsSmallerGoo()};
    d.guide = {1000, 40000,
               "shooter (attack with shot) that fires jets at a smaller goo and swallows it; it turns "
               "away from a bigger one (evade)"};
    return d;
}

EntityDefinition quasarJet()
{
    EntityDefinition d = still("cosmos_quasarjet");
    d.sounds = {"zap", "", "", ""};
    d.effectColour = hex(0x9fdcff);
    d.aspectRatio = 2;
    d.areaCoverage = 0.45;
    d.facesWhereItGoes = true;
    d.lifeSeconds = 4;
    d.shapes = {hitRect(0.9, 0.4)};
    d.reactions = {hurtsGooAndIsGone()};
    d.guide = {80, 4000,
               "shot (movedirection) that stings the goo and burns out on touch, or after 4 s; a goo "
               "bigger than it swallows it"};
    return d;
}

EntityDefinition galaxy()
{
    EntityDefinition d = jostlingBody(still("cosmos_galaxy"), "eat_gulp", hex(0xc7b8ff), roundCoverage * 0.7, 0.4);
    d.guide = {500, 40000,
               "passive giant that turns slowly as it drifts (movedirection, angularvel); it swallows a "
               "smaller goo"};
    return d;
}

// The game's code makes these three glow in their own colour; the biggest meals of all.
EntityDefinition gathering(const char* name, const char* map, Rgba colour, double coverage)
{
    EntityDefinition d = jostlingBody(still(name, map), "eat_gulp", colour, coverage, 0.42);
    d.guide = {1000, 60000, "special giant that glows and drifts (movedirection); it swallows a smaller goo"};
    return d;
}

} // namespace

std::vector<EntityDefinition> creatureDefinitions()
{
    return {stardust(),
            star(),
            pulsar(),
            nebula(),
            starCluster(),
            blackHole(),
            quasar(),
            quasarJet(),
            galaxy(),
            gathering("galaxygroup", "cosmos_galaxygroup", hex(0x7fd0ff), 0.7),
            gathering("galaxycluster", "cosmos_galaxycluster", hex(0xffc86a), 0.72),
            gathering("supercluster", "cosmos_supercluster", hex(0xd08cff), 0.7)};
}

} // namespace art::cosmos
