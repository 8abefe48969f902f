/*
 * Builds entity definitions and reactions from a few arguments and returns them by value. The
 * shorter overloads of still, animated and food forward to the fullest one, so a default is
 * decided in one place. A definition grows in layers: still or animated gives the name and look,
 * food adds what eating it needs, and jostlingBody sets reactions on top of that.
 */
#include "content/tool/kind_kit.h"

#include <utility>

namespace art {

EntityDefinition still(const std::string& name)
{
    return still(name, name, name);
}

EntityDefinition still(const std::string& name, const std::string& picture)
{
    return still(name, picture, picture);
}

EntityDefinition still(const std::string& name, const std::string& picture, const std::string& cell)
{
    EntityDefinition d;
    d.name = name;
    d.look = {picture, cell, ""};
    return d;
}

EntityDefinition animated(const std::string& name)
{
    return animated(name, name);
}

EntityDefinition animated(const std::string& name, const std::string& animation)
{
    EntityDefinition d;
    d.name = name;
    // The reverse of still(): the animation is named, and picture and cell stay empty.
    d.look = {"", "", animation};
    return d;
}

EntityDefinition food(EntityDefinition kind, const char* eaten, Rgba colour, double coverage,
                      std::vector<HitShape> shapes)
{
    // Reactions, and the sounds other than this one, stay as the caller's kind brought them.
    kind.sounds.eaten = eaten;
    kind.effectColour = colour;
    kind.areaCoverage = coverage;
    kind.shapes = std::move(shapes);
    return kind;
}

EntityDefinition food(const std::string& name, const char* eaten, Rgba colour, double coverage,
                      std::vector<HitShape> shapes)
{
    return food(still(name), eaten, colour, coverage, std::move(shapes));
}

EntityDefinition jostlingBody(EntityDefinition kind, const char* eaten, Rgba colour, double coverage, double hitRadius)
{
    EntityDefinition d = food(std::move(kind), eaten, colour, coverage, {hitCircle(hitRadius)});
    // The name is read from d, since kind was moved from on the line above. The assignment
    // replaces reactions the kind came with.
    d.reactions = {jostles(d.name), eatsSmallerGoo()};
    return d;
}

void facesAhead(EntityDefinition& d, double degreesPerSecond)
{
    d.facesWhereItGoes = true;
    d.turnsSmoothly = true;
    d.maxTurnDegrees = degreesPerSecond;
}

Reaction eatsSmallerGoo()
{
    return eatsSmaller(gooKind);
}

Reaction eatsSmaller(const std::string& kind)
{
    return {kind, SizeTest::Smaller, Effect::Eat};
}

Reaction eatsAnythingSmaller()
{
    return eatsSmaller(anyKind);
}

Reaction jostles(const std::string& kind)
{
    return {kind, SizeTest::All, Effect::Bounce};
}

Reaction ignores(const std::string& kind)
{
    return {kind, SizeTest::All, Effect::None};
}

Reaction hurtsSmallerGoo()
{
    return {gooKind, SizeTest::Smaller, Effect::Damage};
}

Reaction hurtsGooAndIsGone()
{
    return {gooKind, SizeTest::All, Effect::DamageDestroySelf};
}

} // namespace art
