// The garden's kinds, smallest first. Sizes are areas in world units; each garden level
// starts the goo at a few hundred and sets its unit multiplier so the label reads
// millimetres, so one kind spans the same areas in every level while the real size
// of what the goo meets climbs. Kinds larger than the goo eat it when they are eaters;
// the goo eats every kind smaller than itself.
#include "content/tool/kind_kit.h"
#include "content/tool/outside_creatures.h"

namespace art::outside {

namespace {

// The seed and the leaf come from food(), which takes name, sound, colour, coverage and hit shapes
// in one call. Neither is given reactions or facesAhead here: they have no front to turn and eat
// nothing. The crawlers below start from animated() and fill in their fields one by one.
EntityDefinition seed()
{
    EntityDefinition d = food("outside_seed", "eat_crunch", hex(0x8a7d6e), 0.62, {hitRect(0.86, 0.42)});
    // The decimal point matters: 128.0 / 80 gives 1.6, while whole numbers would divide to 1.
    d.aspectRatio = 128.0 / 80;
    d.guide = {15, 150, "passive prey that tumbles about (movedirection, stayinlevel), eaten at once"};
    return d;
}

EntityDefinition leaf()
{
    // The woodlouse and the worm name this string in eatsSmaller, so a new name must be changed
    // there too; the compiler can't catch a mismatch.
    EntityDefinition d = food("outside_leaf", "eat_small", hex(0xd8893a), 0.62, {hitCircle(0.38)});
    d.aspectRatio = 128.0 / 96;
    d.wobbles = true;
    d.guide = {30, 600, "passive litter that drifts (movedirection); woodlice and worms eat it too"};
    return d;
}

EntityDefinition aphid()
{
    EntityDefinition d = animated("outside_aphid");
    // This sets one sound and leaves the rest as animated() made them. The kinds below assign the
    // whole set by position, so swapped strings would still compile.
    d.sounds.eaten = "eat_small";
    d.effectColour = hex(0xa8d46a);
    d.aspectRatio = 136.0 / 96;
    d.areaCoverage = 0.55;
    facesAhead(d, 220);
    d.shapes = {hitCircle(0.3, -0.04)};
    d.reactions = {jostles("outside_aphid")};
    d.guide = {20, 250, "slow prey that waddles off from the goo (evade); ladybirds hunt it"};
    return d;
}

EntityDefinition ant()
{
    EntityDefinition d = animated("outside_ant");
    d.sounds = {"eat_crunch", "bite", "", ""};
    d.effectColour = hex(0xb5472a);
    d.aspectRatio = 176.0 / 96;
    d.areaCoverage = 0.42;
    facesAhead(d, 320);
    d.shapes = {hitRect(0.8, 0.28, -0.02)};
    // The guide areas overlap, so the size test counts: an ant of 80 can't eat a seed of 150, but
    // one of 200 can.
    d.reactions = {eatsSmaller("outside_seed"), jostles("outside_ant"), eatsSmallerGoo()};
    // The two string pieces join with nothing between them, so the space before the break has to
    // stay.
    d.guide = {80, 900,
               "quick walker on a trail (pathfollow) or a hunter (attack); it bites a smaller goo and carries off "
               "seeds"};
    return d;
}

EntityDefinition ladybird()
{
    EntityDefinition d = animated("outside_ladybird");
    d.sounds = {"eat_crunch", "bite", "", ""};
    d.effectColour = hex(0xe2352b);
    d.aspectRatio = 128.0 / 112;
    d.areaCoverage = 0.66;
    facesAhead(d, 200);
    d.shapes = {hitCircle(0.4, -0.02)};
    // Guide areas for aphids end at 250, where the ladybird's begin; larger aphids could outgrow
    // their hunter.
    d.reactions = {eatsSmaller("outside_aphid"), jostles("outside_ladybird"), eatsSmallerGoo()};
    d.guide = {250, 1500, "hunter of aphids (attack) that flees a bigger goo (evade)"};
    return d;
}

EntityDefinition woodlouse()
{
    EntityDefinition d = animated("outside_woodlouse");
    d.sounds = {"eat_crunch", "", "", ""};
    d.effectColour = hex(0x8c929e);
    d.aspectRatio = 160.0 / 104;
    d.areaCoverage = 0.66;
    facesAhead(d, 150);
    d.shapes = {hitRect(0.84, 0.46, -0.02)};
    // Leaving out eatsSmallerGoo() is what keeps the woodlouse harmless, as its guide promises.
    d.reactions = {eatsSmaller("outside_leaf"), jostles("outside_woodlouse")};
    d.guide = {200, 2000,
               "armoured grazer that plods about (movedirection) eating leaf litter; harmless, it only bumps the "
               "others aside"};
    return d;
}

EntityDefinition worm()
{
    EntityDefinition d = animated("outside_worm");
    d.sounds = {"eat_squish", "", "", ""};
    d.effectColour = hex(0xe69a94);
    d.aspectRatio = 224.0 / 64;
    d.areaCoverage = 0.5;
    facesAhead(d, 70);
    d.shapes = {hitRect(0.9, 0.14)};
    // Unlike the other crawlers, the worm has no jostles() entry for its own kind.
    d.reactions = {eatsSmaller("outside_leaf"), eatsSmaller("outside_seed"), eatsSmallerGoo()};
    d.guide = {500, 4000,
               "slow giant that wriggles up out of the soil and back down (movedirection, leavelevel); it swallows "
               "a smaller goo in its way"};
    return d;
}

EntityDefinition beetle()
{
    EntityDefinition d = animated("outside_beetle");
    d.sounds = {"eat_crunch", "bite", "hurt", ""};
    d.effectColour = hex(0x3f6a52);
    d.aspectRatio = 176.0 / 128;
    d.areaCoverage = 0.6;
    facesAhead(d, 160);
    d.shapes = {hitRect(0.8, 0.42, -0.02)};
    // Prey is listed by name, so a new kind needs its own entry before beetles eat it.
    d.reactions = {eatsSmaller("outside_ant"),      eatsSmaller("outside_aphid"), eatsSmaller("outside_woodlouse"),
                   eatsSmaller("outside_ladybird"), jostles("outside_beetle"),    eatsSmallerGoo()};
    d.guide = {800, 5000, "hunter (attack) of the goo and the smaller crawlers; it runs once the goo is bigger"};
    return d;
}

EntityDefinition spider()
{
    EntityDefinition d = animated("outside_spider");
    d.sounds = {"eat_squish", "bite", "hurt", ""};
    d.effectColour = hex(0x8b5a34);
    d.areaCoverage = 0.42;
    facesAhead(d, 140);
    d.shapes = {hitCircle(0.3, -0.06)};
    // No prey is named here: eatsAnythingSmaller() takes in new kinds without an edit.
    d.reactions = {jostles("outside_spider"), eatsSmallerGoo(), eatsAnythingSmaller()};
    d.guide = {1500, 8000,
               "danger on its round (pathfollow, attack when prey comes near) that eats whatever is smaller"};
    return d;
}

} // namespace

std::vector<EntityDefinition> creatureDefinitions()
{
    // A kind missing from this list never reaches the caller, even if others name it as prey. Each
    // call builds the definitions afresh.
    return {seed(), leaf(), aphid(), ant(), ladybird(), woodlouse(), worm(), beetle(), spider()};
}

} // namespace art::outside
