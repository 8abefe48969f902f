// The picnic table's kinds, smallest first. Sizes are areas in world units: the goo
// starts each of the area's levels at 250 and wins at about 450, so each level's
// emitters size the food below it and the dangers above it until, on the last level,
// the knife and the hand are small enough to be eaten. The visitors that sting or swat
// only do so to a goo smaller than they are; a bigger goo simply eats them.
#include "content/tool/kind_kit.h"
#include "content/tool/picnic_creatures.h"

namespace art::picnic {

namespace {

EntityDefinition crumb()
{
    EntityDefinition d = food("table_crumb", "eat_small", hex(0xe0a45a), 0.68, {hitCircle(0.4)});
    d.wobbles = true;
    // The range tops out at 120, below the 250 a goo starts with, so a crumb is edible from the
    // first moment.
    d.guide = {8, 120, "passive prey scattered everywhere (movedirection, slow); eaten at once"};
    return d;
}

EntityDefinition grape()
{
    EntityDefinition d = still("table_grape");
    d.sounds.eaten = "eat_squish";
    d.effectColour = hex(0x9ccf4a);
    d.areaCoverage = roundCoverage;
    d.shapes = {hitCircle(0.42, 0, 0.04)};
    // The pairing of grape and cheese is listed on both kinds, so change it in both places.
    d.reactions = {jostles("table_grape"), jostles("table_cheese")};
    d.guide = {40, 450, "passive prey that rolls (movedirection with spin) and knocks into other grapes and cheese"};
    return d;
}

EntityDefinition cheese()
{
    EntityDefinition d = still("table_cheese");
    d.sounds.eaten = "eat_crunch";
    d.effectColour = hex(0xf7c63e);
    d.areaCoverage = 0.7;
    // Set for the cheese and the knife; the wasp has a rectangle too but leaves it unset.
    d.pushesOffItsFaces = true;
    d.shapes = {hitRect(0.68, 0.72, 0.02, 0.06)};
    d.reactions = {jostles("table_cheese"), jostles("table_grape")};
    d.guide = {60, 450, "passive prey that slides slowly about (movedirection, stayinlevel); grapes bounce off it"};
    return d;
}

EntityDefinition sandwich()
{
    EntityDefinition d = food("table_sandwich", "eat_gulp", hex(0xf6e3b8), 0.55, {hitCircle(0.3, -0.06, 0.08)});
    // Matches the 168 by 128 picture in sandwichArt. The .0 matters: 168 / 128 in integers would
    // give 1 instead of 1.3125.
    d.aspectRatio = 168.0 / 128;
    d.guide = {150, 900, "big passive prey that drifts slowly (movedirection); the meal that finishes a level"};
    return d;
}

EntityDefinition watermelon()
{
    EntityDefinition d = still("table_watermelon");
    d.sounds.eaten = "eat_squish";
    d.effectColour = hex(0xf0515e);
    d.aspectRatio = 160.0 / 112;
    d.areaCoverage = 0.55;
    d.shapes = {hitCircle(0.3, 0, 0.06)};
    d.reactions = {jostles("table_watermelon")};
    d.guide = {200, 900, "big passive prey that slides in from the edges (movedirection, stayinlevel)"};
    return d;
}

EntityDefinition fly()
{
    EntityDefinition d = animated("table_fly");
    // Filled by position, so wings_loop must stay fourth.
    d.sounds = {"eat_squeak", "", "", "wings_loop"};
    d.effectColour = hex(0x2f7f8f);
    d.areaCoverage = 0.55;
    facesAhead(d, 420);
    d.shapes = {hitCircle(0.32, -0.06)};
    // Crumbs range from 8 to 120 and flies from 20 to 400, so the size condition matters: a fly of
    // 60 eats a crumb of 30 but not one of 100.
    d.reactions = {eatsSmaller("table_crumb"), jostles("table_fly")};
    d.guide = {20, 400, "quick prey that flies off from a bigger goo (evade) and picks at crumbs"};
    return d;
}

EntityDefinition wasp()
{
    EntityDefinition d = animated("table_wasp");
    d.sounds = {"eat_crunch", "", "hurt", "wings_loop"};
    d.effectColour = hex(0xf5c518);
    d.aspectRatio = 160.0 / 112;
    d.areaCoverage = 0.5;
    facesAhead(d, 300);
    d.shapes = {hitRect(0.7, 0.3, -0.04)};
    // A wasp of 300 stings a goo of 250 but becomes food once the goo outgrows it.
    d.reactions = {hurtsSmallerGoo(), eatsSmaller("table_fly"), jostles("table_wasp")};
    d.guide = {150, 900,
               "hunter (attack) that stings a smaller goo (emitter fracdamage/absdamage) and catches flies; it runs "
               "(evade) from a bigger goo"};
    return d;
}

EntityDefinition knife()
{
    EntityDefinition d = still("table_knife");
    d.sounds.eaten = "eat_crunch";
    d.effectColour = hex(0xcfd8e0);
    d.aspectRatio = 256.0 / 56;
    d.areaCoverage = 0.6;
    facesAhead(d, 180);
    d.pushesOffItsFaces = true;
    d.shapes = {hitRect(0.96, 0.42)};
    // Each kind it cuts needs its own entry; crumbs, flies and wasps are not listed.
    d.reactions = {hurtsSmallerGoo(), eatsSmaller("table_grape"), eatsSmaller("table_cheese"),
                   eatsSmaller("table_sandwich"), eatsSmaller("table_watermelon")};
    // The lower end, 300, lies under the winning size of about 450, so a small knife can be
    // outgrown within a level, while one of 4000 stays a danger throughout.
    d.guide = {300, 4000,
               "hazard on a path (pathfollow) that cuts a smaller goo (emitter damage) and slices up the smaller "
               "grapes, cheese, sandwiches and watermelon it meets"};
    return d;
}

EntityDefinition hand()
{
    EntityDefinition d = still("table_hand");
    d.sounds = {"eat_gulp", "puff", "hurt", ""};
    d.effectColour = hex(0xf2c09a);
    d.aspectRatio = 192.0 / 160;
    d.areaCoverage = 0.6;
    facesAhead(d, 160);
    d.shapes = {hitCircle(0.32, 0.12)};
    // Touching a smaller goo eats it outright, unlike the wasp and the knife, which hurt it.
    d.reactions = {eatsSmallerGoo(), eatsSmaller("table_fly"), eatsSmaller("table_wasp")};
    d.guide = {300, 5000,
               "shooter (attack with a shot) that swats flies, wasps and a smaller goo, catching what it touches"};
    return d;
}

EntityDefinition swat()
{
    EntityDefinition d = still("table_swat");
    d.sounds = {"puff", "", "", ""};
    d.effectColour = hex(0xeaf6ff);
    d.aspectRatio = 96.0 / 128;
    d.areaCoverage = 0.45;
    // The only kind here given a lifetime, so a gust that hits nothing does not linger.
    d.lifeSeconds = 2.5;
    d.shapes = {hitCircle(0.36, 0.1)};
    // The gust comes from the hand, so it has to ignore the hand or it could react to its own
    // sender.
    d.reactions = {hurtsGooAndIsGone(), eatsSmaller("table_fly"), eatsSmaller("table_wasp"), ignores("table_hand")};
    // Starting the range at 450, about the winning size, is what keeps the gust larger than the
    // goo.
    d.guide = {450, 1200,
               "the hand's shot (movedirection): it buffets the goo and blows away, flattening flies and wasps on "
               "the way; keep it larger than the goo"};
    return d;
}

} // namespace

// A kind defined above reaches the area only through this list. Reactions refer to kinds by their
// name strings, so renaming table_fly, for example, means changing the wasp's, hand's and swat's
// reactions and the name in flyArt as well.
std::vector<EntityDefinition> creatureDefinitions()
{
    return {crumb(), grape(), cheese(), sandwich(), watermelon(), fly(), wasp(), knife(), hand(), swat()};
}

} // namespace art::picnic
