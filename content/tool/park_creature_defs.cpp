// The park's kinds, smallest first. Sizes are areas in world units for a goo that
// starts a level at about 400: each level's unit multiplier makes that read as the
// goo's size in metres there, so the same kind is drawn at the area that suits the
// level. Kinds larger than the goo eat it or run it down; the goo eats kinds smaller
// than itself.
#include "content/tool/kind_kit.h"
#include "content/tool/park_art.h"
#include "content/tool/park_creatures.h"

namespace art::park {

namespace {

// Machines and sprays hurt a goo they cannot be eaten by, whatever they are.
Reaction hurtsGooNoBigger()
{
    // The size test is on the goo: one smaller than or level with the kind carrying this reaction
    // is damaged, and a bigger one is not.
    return {gooKind, SizeTest::SmallerEqual, Effect::Damage};
}

EntityDefinition pigeon()
{
    EntityDefinition d = animated("park_pigeon");
    d.sounds.eaten = "eat_squeak";
    d.effectColour = hex(0x8c99ad);
    d.aspectRatio = 128.0 / 96;
    d.areaCoverage = 0.6;
    facesAhead(d, 300);
    d.shapes = {hitCircle(0.3)};
    d.reactions = {jostles("park_pigeon")};
    // The two figures are areas: 5 to 120 stays well below a goo that starts at about 400, so a
    // pigeon is prey from the outset.
    d.guide = {5, 120, "flocking prey that pecks about (movedirection) and flutters off from the goo (evade)"};
    return d;
}

EntityDefinition squirrel()
{
    EntityDefinition d = animated("park_squirrel");
    d.sounds.eaten = "eat_squeak";
    d.effectColour = hex(0xc8692e);
    d.aspectRatio = 160.0 / 96;
    d.areaCoverage = 0.55;
    facesAhead(d, 400);
    d.shapes = {hitCircle(0.24, 0.12), hitCircle(0.2, -0.25)};
    d.guide = {10, 250, "quick prey that darts away from a bigger goo (evade, high speed)"};
    return d;
}

EntityDefinition football()
{
    EntityDefinition d = still("park_football");
    d.sounds.eaten = "puff";
    d.effectColour = hex(0xf4f4f0);
    d.areaCoverage = roundCoverage;
    // The ball is drawn with radius 42 in a cell 96 wide, and 42 / 96 = 0.4375, so 0.44 follows
    // its rim. drawnInset later takes this to about 0.37, in step with the picture.
    d.shapes = {hitCircle(0.44)};
    d.reactions = {jostles("park_football"), jostles(gooKind)};
    d.guide = {20, 300, "passive prey kicked across the grass (movedirection), bouncing off a bigger goo"};
    return d;
}

EntityDefinition duck()
{
    EntityDefinition d = still("park_duck");
    d.sounds.eaten = "eat_squish";
    d.effectColour = hex(0x2f8a4a);
    d.aspectRatio = 1.5;
    d.areaCoverage = 0.62;
    facesAhead(d, 160);
    d.shapes = {hitCircle(0.3, -0.04)};
    d.reactions = {jostles("park_duck")};
    d.guide = {20, 400,
               "prey that paddles round the pond in a line (pathfollow, loop), scattering from the goo (evade)"};
    return d;
}

EntityDefinition cat()
{
    // The kind goes by "cat", while "park_cat" is the second name given. The reactions here and in
    // dog() look for "cat", so the first name cannot change without them.
    EntityDefinition d = animated("cat", "park_cat");
    d.sounds = {"cat", "bite", "", ""};
    d.effectColour = hex(0xe8803a);
    d.aspectRatio = 160.0 / 96;
    d.areaCoverage = 0.55;
    facesAhead(d, 260);
    d.shapes = {hitCircle(0.26, 0.06), hitCircle(0.14, 0.34)};
    d.reactions = {eatsSmaller("park_pigeon"), eatsSmaller("park_squirrel"), eatsSmaller("cat"), eatsSmallerGoo()};
    d.guide = {30, 3000,
               "the red cat: it stalks smaller pigeons, squirrels and cats (attack) and the goo, and slinks off from a "
               "bigger goo (evade); the red-cat level is all cats"};
    return d;
}

EntityDefinition dog()
{
    EntityDefinition d = animated("park_dog");
    d.sounds = {"eat_gulp", "bite", "", ""};
    d.effectColour = hex(0xd8a86a);
    d.aspectRatio = 176.0 / 96;
    d.areaCoverage = 0.58;
    facesAhead(d, 220);
    d.shapes = {hitCircle(0.24), hitCircle(0.16, 0.32)};
    // The dog jostles its own kind, where the cat eats smaller cats, and it takes footballs as
    // well. Prey is matched by kind name, so renaming a kind means changing this list and the
    // cat's.
    d.reactions = {eatsSmaller("park_pigeon"),   eatsSmaller("park_squirrel"), eatsSmaller("cat"),
                   eatsSmaller("park_football"), jostles("park_dog"),          eatsSmallerGoo()};
    d.guide = {100, 1500, "hunter (attack) that bounds after anything smaller, the goo too"};
    return d;
}

EntityDefinition bicycle()
{
    EntityDefinition d = still("park_bicycle");
    d.sounds = {"eat_crunch", "", "", ""};
    d.effectColour = hex(0x2f9fd8);
    d.aspectRatio = 2.4;
    d.areaCoverage = 0.45;
    facesAhead(d, 150);
    d.shapes = {hitRect(0.92, 0.34)};
    d.reactions = {hurtsGooNoBigger()};
    d.guide = {200, 2000, "traffic on the paths (pathfollow, loop) that runs over a goo no bigger than itself"};
    return d;
}

EntityDefinition bench()
{
    EntityDefinition d = food("park_bench", "eat_crunch", hex(0xb27340), 0.8, {hitRect(0.94, 0.36)});
    d.aspectRatio = 2.4;
    d.pushesOffItsFaces = true;
    d.guide = {300, 3000, "still prey beside the paths (stationary): food for later in the level"};
    return d;
}

EntityDefinition lawnmower()
{
    EntityDefinition d = still("park_lawnmower");
    d.sounds = {"eat_crunch", "", "", "engine_loop"};
    d.effectColour = hex(0xd83a30);
    d.aspectRatio = 160.0 / 112;
    d.areaCoverage = 0.7;
    facesAhead(d, 90);
    d.pushesOffItsFaces = true;
    d.shapes = {hitRect(0.9, 0.66)};
    // A goo exactly level with the mower is covered by the first reaction alone, since the second
    // asks for something smaller; kinds other than the goo meet just the second.
    d.reactions = {hurtsGooNoBigger(), eatsAnythingSmaller()};
    d.guide = {600, 8000,
               "hazard mowing stripes (pathfollow): it shreds a goo no bigger than itself and swallows any smaller "
               "thing in its way"};
    return d;
}

EntityDefinition keeper()
{
    EntityDefinition d = still("park_keeper");
    d.sounds = {"eat_gulp", "shoot", "", ""};
    d.effectColour = hex(0x3e7a4a);
    d.aspectRatio = 128.0 / 112;
    d.areaCoverage = 0.6;
    facesAhead(d, 200);
    d.shapes = {hitCircle(0.34, -0.04)};
    d.reactions = {eatsSmallerGoo()};
    d.guide = {800, 10000,
               "patrolling hunter (pathfollow, then attack with shot 1) that hoses the goo down; the spray is the "
               "shot emitter's \"park_hosespray\""};
    return d;
}

EntityDefinition hoseSpray()
{
    EntityDefinition d = still("park_hosespray");
    d.sounds = {"puff", "zap", "", ""};
    d.effectColour = hex(0x4fb0e8);
    d.areaCoverage = 0.45;
    facesAhead(d, 360);
    // The guide's text below quotes this figure, so the two have to change together.
    d.lifeSeconds = 2.5;
    d.touchesOnlyTheGoo = true;
    d.shapes = {hitCircle(0.24, 0.1)};
    // The size test is the one in hurtsGooNoBigger(), but the effect also ends the spray, so a
    // shot stings once, while the bicycle and the mower outlast their hits. The size compared is
    // the spray's own, not the keeper's.
    d.reactions = {{gooKind, SizeTest::SmallerEqual, Effect::DamageDestroySelf}};
    d.guide = {40, 400,
               "the keeper's shot (type shot, movedirection): it stings a goo no bigger than the keeper's spray and is "
               "gone, dries up after 2.5 s"};
    return d;
}

EntityDefinition tree()
{
    EntityDefinition d = food("park_tree", "eat_crunch", hex(0x3f8f3a), 0.8, {hitCircle(0.4)});
    d.guide = {500, 20000, "still prey (stationary): the last big meals of a level"};
    return d;
}

// The pictures are drawn inside their cells by artInset; what the kind touches with
// and covers shrinks to match.
EntityDefinition drawnInset(EntityDefinition d)
{
    const double f = artInset;
    // Coverage is a share of an area, so it shrinks by the square of the factor: 0.84 * 0.84 is
    // about 0.706, which takes the pigeon's 0.6 to about 0.42. Lengths below take the factor once.
    d.areaCoverage *= f * f;
    // Offsets shrink along with sizes because the picture is drawn in about its middle; scaling
    // the radius alone would leave the cat's head circle ahead of the drawn head.
    for (HitShape& shape : d.shapes) {
        shape.x *= f;
        shape.y *= f;
        shape.radius *= f;
        shape.width *= f;
        shape.height *= f;
    }
    return d;
}

} // namespace

// Builds the kinds at the full size of their cells, then puts each through drawnInset exactly
// once; a second pass would shrink shapes to about 0.71 instead of 0.84. A new kind therefore
// gives uninset figures in its own function and needs adding to this list.
std::vector<EntityDefinition> creatureDefinitions()
{
    std::vector<EntityDefinition> kinds = {pigeon(),  squirrel(), football(),  duck(),   cat(),       dog(),
                                           bicycle(), bench(),    lawnmower(), keeper(), hoseSpray(), tree()};
    for (EntityDefinition& d : kinds)
        d = drawnInset(std::move(d));
    return kinds;
}

} // namespace art::park
