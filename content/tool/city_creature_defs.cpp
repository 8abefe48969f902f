// The city's kinds, smallest first. Every level starts the goo at 400 in world units
// and lets it grow about twice over; what is small in one level is a crumb in the
// next, so each level takes the kinds at the sizes that suit it (the guides below span
// the whole city). Traffic runs over a goo smaller than itself; people and what stands
// in the street are only food.
#include "content/tool/city_creatures.h"
#include "content/tool/kind_kit.h"

namespace art::city {

namespace {

// What traffic does to a goo smaller than itself.
Reaction runsOverSmallerGoo()
{
    return eatsSmallerGoo();
}

// Vehicles are boxes: what bumps into one slides off its sides.
void drives(EntityDefinition& d, double aspect, double width, double height)
{
    d.aspectRatio = aspect;
    facesAhead(d, 160);
    d.pushesOffItsFaces = true;
    d.shapes = {hitRect(width, height)};
}

EntityDefinition pedestrian()
{
    EntityDefinition d = animated("city_pedestrian");
    d.sounds.eaten = "eat_squeak";
    d.effectColour = hex(0xe8674a);
    d.areaCoverage = 0.5;
    facesAhead(d, 300);
    d.shapes = {hitCircle(0.36)};
    d.reactions = {jostles("city_pedestrian")};
    d.guide = {8, 60, "prey that strolls about the pavements (movedirection) and runs from a bigger goo (evade)"};
    return d;
}

EntityDefinition car()
{
    EntityDefinition d = still("city_car");
    d.sounds.eaten = "eat_crunch";
    d.effectColour = hex(0x3fa7e0);
    d.areaCoverage = 0.63;
    drives(d, 2, 0.79, 0.38);
    d.reactions = {jostles("city_car"), runsOverSmallerGoo()};
    d.guide = {20, 400,
               "traffic along a lane (side emitter with one lane, movedirection without variance) or round the "
               "blocks (pathfollow); it runs over a smaller goo"};
    return d;
}

EntityDefinition bus()
{
    EntityDefinition d = still("city_bus");
    d.sounds = {"eat_gulp", "", "", "engine_loop"};
    d.effectColour = hex(0xf2b632);
    d.areaCoverage = 0.65;
    drives(d, 3.2, 0.82, 0.25);
    d.reactions = {jostles("city_bus"), runsOverSmallerGoo()};
    d.guide = {200, 3000, "a heavy path follower on its route (pathfollow, loop) that runs over a smaller goo"};
    return d;
}

EntityDefinition policeCar()
{
    EntityDefinition d = still("policecar", "city_policecar");
    d.sounds = {"eat_crunch", "", "", "siren_loop"};
    d.effectColour = hex(0x2f6fe4);
    d.areaCoverage = 0.63;
    drives(d, 2, 0.79, 0.38);
    d.maxTurnDegrees = 260;
    d.reactions = {jostles("policecar"), runsOverSmallerGoo()};
    d.guide = {300, 3000,
               "hunter (attack the smaller goo) that flees a bigger one (evade); its light flashes once it is on the "
               "move"};
    return d;
}

EntityDefinition fireTruck()
{
    EntityDefinition d = still("city_firetruck");
    d.sounds = {"eat_gulp", "shoot", "", "engine_loop"};
    d.effectColour = hex(0xd93a2f);
    d.areaCoverage = 0.64;
    drives(d, 224.0 / 88, 0.8, 0.32);
    d.maxTurnDegrees = 120;
    d.reactions = {jostles("city_firetruck"), runsOverSmallerGoo()};
    d.guide = {500, 5000,
               "shooter (attack with a shot) that hoses the goo with water jets from its cannon; it runs over a "
               "smaller goo"};
    return d;
}

EntityDefinition waterJet()
{
    EntityDefinition d = still("city_waterjet");
    d.sounds = {"puff", "puff", "", ""};
    d.effectColour = hex(0x58c4ee);
    d.aspectRatio = 1.5;
    d.areaCoverage = 0.41;
    facesAhead(d, 90);
    d.wobbles = true;
    d.touchesOnlyTheGoo = true;
    d.lifeSeconds = 3;
    d.shapes = {hitCircle(0.26, 0.13)};
    d.reactions = {hurtsGooAndIsGone()};
    d.guide = {600, 3000,
               "the fire engine's shot (movedirection): it knocks a bit off the goo and bursts; the goo eats a jet "
               "smaller than itself, so give jets more area than the goo has"};
    return d;
}

EntityDefinition tree()
{
    EntityDefinition d = food("city_tree", "puff", hex(0x4f9a45), 0.72, {hitCircle(0.44)});
    d.guide = {30, 600, "passive food that stands in rows along the pavements (no controller, or a still path)"};
    return d;
}

EntityDefinition kiosk()
{
    EntityDefinition d = food("city_kiosk", "eat_crunch", hex(0x2f7d63), 0.78, {hitRect(0.86, 0.72)});
    d.aspectRatio = 128.0 / 112;
    d.guide = {40, 800, "passive food on a corner or a square"};
    return d;
}

EntityDefinition house()
{
    EntityDefinition d = food("city_house", "eat_gulp", hex(0xc45a3c), 0.64, {hitRect(0.81, 0.63)});
    d.aspectRatio = 1.25;
    d.guide = {100, 3000, "passive food in rows along the streets, the big meals of the later levels"};
    return d;
}

EntityDefinition tower()
{
    EntityDefinition d = food("city_tower", "eat_gulp", hex(0x5d8fc2), 0.67, {hitRect(0.81, 0.81)});
    d.guide = {400, 8000, "passive giant: too big for most of a level, the last meals of the city"};
    return d;
}

} // namespace

std::vector<EntityDefinition> creatureDefinitions()
{
    return {pedestrian(), car(), bus(), policeCar(), fireTruck(), waterJet(), tree(), kiosk(), house(), tower()};
}

} // namespace art::city
