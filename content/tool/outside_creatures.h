// The garden's small life, in the soil and leaf litter outside the laboratory: a
// picture each, loaded only for the levels that have them. Walkers face +x and are
// seen from above, eyes at the front; the seed and the leaf have no face and only tumble.
// Each picture is as wide as the thing's box, its height following the kind's aspect.
#pragma once

#include "content/tool/creature_kit.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/lab_creatures.h"

#include <vector>

namespace art::outside {

using lab::CreatureArt;

// Legs, feelers and leaf tips are drawn out to the picture's rim; each creature is
// drawn this much smaller about the picture's middle, so that filtered drawing never
// finds it cut off at its cell's edge.
constexpr float kFitInCell = 0.84f;

template <std::vector<Item> (*Draw)(float), int Width, int Height> std::vector<Item> fittedInCell(float phase)
{
    std::vector<Item> items = Draw(phase);
    creatures::scaleItems(items, {Width * 0.5f, Height * 0.5f}, kFitInCell);
    return items;
}

// One jointed leg seen from above, on the side `side` (-1 the upper flank, +1 the
// lower): it leaves the hip at `degrees` from straight ahead and bends at the knee.
struct Leg {
    Vec2 hip;
    float degrees;
    float upper, lower;
    float bend;
};
void addLeg(std::vector<Item>& items, const Leg& leg, float side, float thickness, const Look& look);

// Legs walking in two alternate sets, hips at the given points along the upper flank
// (mirrored about the body's middle line `midY` onto the lower one), swinging `swing`
// degrees through a step.
void addWalkingLegs(std::vector<Item>& items, const std::vector<Leg>& upperLegs, float midY, float swing, float phase,
                    float thickness, const Look& look);

// Two feelers from the head, curling outwards.
void addFeelers(std::vector<Item>& items, Vec2 head, float reach, float spread, float thickness, const Look& look,
                float phase);

// Prey of the leaf litter.
CreatureArt seedArt();
CreatureArt leafArt();
CreatureArt aphidArt();
CreatureArt antArt();
CreatureArt ladybirdArt();
// The larger crawlers and the dangers.
CreatureArt woodlouseArt();
CreatureArt wormArt();
CreatureArt beetleArt();
CreatureArt spiderArt();

std::vector<CreatureArt> creatureArt();

// The kinds made of them, smallest first (outside_creature_defs.cpp).
std::vector<EntityDefinition> creatureDefinitions();

} // namespace art::outside
