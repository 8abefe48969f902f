/*
 * Turns the entity definitions into the XML text the game reads. The tables are checked as a whole
 * before anything is written, so one bad definition yields no text at all, and the first problem
 * found is the one reported. After that each definition goes through one shared stream in table
 * order: a guide comment, the opening tag with its attributes, then the shapes and reactions. The
 * writers lean on the check having passed and do not repeat it.
 */
#include "content/tool/entitydefs_xml.h"

#include "content/tool/definitions_xml.h"
#include "content/tool/xml_out.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <set>
#include <sstream>

namespace art {

namespace {

constexpr double colourSteps = 1000; // colours are written to three decimals

bool hasAnimation(const std::vector<AnimationDefinition>& animations, const std::string& name)
{
    for (const AnimationDefinition& animation : animations)
        if (animation.name == name)
            return true;
    return false;
}

// Returns false whatever the problem, so a check can report and fail in a single return statement.
bool complain(const EntityDefinition& definition, const std::string& problem)
{
    std::fprintf(stderr, "glom_content: entity \"%s\" %s\n", definition.name.c_str(), problem.c_str());
    return false;
}

// Picture and animation are tested separately: a definition naming both needs both to exist,
// although writeAttributes then writes the picture alone.
bool lookIsDrawn(const EntityDefinition& d, const std::vector<PictureDef>& pictures,
                 const std::vector<AnimationDefinition>& animations)
{
    if (!d.look.imageMap.empty() && !cellIndex(pictures, d.look.imageMap, d.look.cell))
        return complain(d, "shows cell \"" + d.look.cell + "\" of \"" + d.look.imageMap + "\", which is not drawn");
    if (!d.look.animation.empty() && !hasAnimation(animations, d.look.animation))
        return complain(d, "plays \"" + d.look.animation + "\", which is not an animation");
    if (d.look.imageMap.empty() && d.look.animation.empty())
        return complain(d, "has nothing to show");
    return true;
}

// Every kind is named once, shows what is drawn, and reacts only to kinds there are.
bool consistent(const std::vector<EntityDefinition>& definitions, const std::vector<PictureDef>& pictures,
                const std::vector<AnimationDefinition>& animations)
{
    // Filled by the first loop, where insert reports false in `second` for a name already taken.
    std::set<std::string> names;
    for (const EntityDefinition& d : definitions)
        if (d.name.empty() || !names.insert(d.name).second)
            return complain(d, "is unnamed or named twice");
    // This needs a second pass because a kind may react to itself or to one listed later, so
    // `names` must be complete before any reaction is looked up.
    for (const EntityDefinition& d : definitions) {
        if (!lookIsDrawn(d, pictures, animations))
            return false;
        for (const Reaction& reaction : d.reactions)
            if (reaction.other != anyKind && !names.count(reaction.other))
                return complain(d, "reacts to \"" + reaction.other + "\", which is not defined");
    }
    return true;
}

// Gives the nearest thousandth: 0.6549 scales to 654.9, rounds to 655 and comes back as 0.655.
double rounded(float component)
{
    return std::round(component * colourSteps) / colourSteps;
}

// A comment may not hold two dashes in a row.
std::string commentText(std::string text)
{
    // The search resumes at the spot just replaced, not past it, because the second dash may pair
    // with the one after it: "---" becomes "- --", then "- - -".
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at))
        text.replace(at, 2, "- -");
    return text;
}

void writeGuide(std::ostringstream& out, const EntityDefinition& d)
{
    out << "  <!-- " << d.name << ", areas " << d.guide.smallestArea << " to " << d.guide.largestArea << ": "
        << commentText(d.guide.behaviour) << " -->\n";
}

// A false flag leaves its attribute out altogether.
void writeFlag(std::ostringstream& out, const char* name, bool value)
{
    if (value)
        out << ' ' << name << "=\"true\"";
}

void writeText(std::ostringstream& out, const char* name, const std::string& value)
{
    if (!value.empty())
        out << ' ' << name << "=\"" << xmlEscaped(value) << '"';
}

// Leaves the opening tag unclosed, so the caller has to add the ">" before writing any child
// element.
void writeAttributes(std::ostringstream& out, const EntityDefinition& d, const std::vector<PictureDef>& pictures)
{
    out << "  <entitydef name=\"" << xmlEscaped(d.name) << '"';
    // The cell's number is dereferenced untested; lookIsDrawn has already found the same cell in
    // the same pictures. A picture wins over an animation when both are named.
    if (!d.look.imageMap.empty())
        out << " imagemap=\"" << xmlEscaped(d.look.imageMap) << "\" imagemapcell=\""
            << *cellIndex(pictures, d.look.imageMap, d.look.cell) << '"';
    else
        writeText(out, "animationdef", d.look.animation);
    writeText(out, "eatensound", d.sounds.eaten);
    writeText(out, "attacksound", d.sounds.attack);
    writeText(out, "damagesound", d.sounds.damage);
    writeText(out, "loopsound", d.sounds.loop);
    out << " aspectratio=\"" << d.aspectRatio << "\" areacoverage=\"" << d.areaCoverage << '"';
    writeFlag(out, "groweat", d.growsByEating);
    writeFlag(out, "wobble", d.wobbles);
    writeFlag(out, "matchangletovel", d.facesWhereItGoes);
    writeFlag(out, "smoothturn", d.turnsSmoothly);
    out << " maxangularvel=\"" << d.maxTurnDegrees << '"';
    if (d.pushesOffItsFaces)
        out << " reactshape=\"rect\"";
    writeFlag(out, "normaldeathexplosion", d.explodes);
    writeFlag(out, "gooreactiononly", d.touchesOnlyTheGoo);
    // Tests whether a lifetime is set, not how long it is, so a lifetime of 0 would still be
    // written.
    if (d.lifeSeconds)
        out << " lifelength=\"" << *d.lifeSeconds << '"';
    const Rgba& c = d.effectColour;
    out << " effectr=\"" << rounded(c.r) << "\" effectg=\"" << rounded(c.g) << "\" effectb=\"" << rounded(c.b)
        << "\" effecta=\"" << rounded(c.a) << '"';
}

void writeShapes(std::ostringstream& out, const std::vector<HitShape>& shapes)
{
    // Without shapes the whole element is left out, not written empty.
    if (shapes.empty())
        return;
    out << "    <intersectionshapes>\n";
    for (const HitShape& s : shapes) {
        // Any kind other than a circle is written as a rotated rectangle.
        if (s.kind == HitShape::Kind::Circle)
            out << "      <circle posx=\"" << s.x << "\" posy=\"" << s.y << "\" radius=\"" << s.radius << "\"/>\n";
        else
            out << "      <rotrect posx=\"" << s.x << "\" posy=\"" << s.y << "\" width=\"" << s.width << "\" height=\""
                << s.height << "\" angle=\"" << s.degrees << "\"/>\n";
    }
    out << "    </intersectionshapes>\n";
}

void writeReactions(std::ostringstream& out, const std::vector<Reaction>& reactions)
{
    for (const Reaction& r : reactions)
        out << "    <reaction entitydef=\"" << xmlEscaped(r.other) << "\" condition=\"" << keyword(r.when)
            << "\" effect=\"" << keyword(r.effect) << "\"/>\n";
}

} // namespace

std::optional<std::string> entityDefsXml(const std::vector<EntityDefinition>& definitions,
                                         const std::vector<PictureDef>& pictures,
                                         const std::vector<AnimationDefinition>& animations)
{
    if (!consistent(definitions, pictures, animations))
        return std::nullopt;
    std::ostringstream out;
    // Must come before the first number: another global locale could write 0.785 as "0,785" or
    // 20000 as "20,000".
    out.imbue(std::locale::classic());
    out << xmlPreamble() << "<entitydefs>\n";
    for (const EntityDefinition& d : definitions) {
        writeGuide(out, d);
        writeAttributes(out, d, pictures);
        out << ">\n";
        writeShapes(out, d.shapes);
        writeReactions(out, d.reactions);
        out << "  </entitydef>\n";
    }
    out << "</entitydefs>\n";
    return out.str();
}

} // namespace art
