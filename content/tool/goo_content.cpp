// The goo's pictures, its animations and its definition, as the catalogue lists them.
#include "content/tool/catalogue.h"
#include "content/tool/goo_art.h"

#include <string>

namespace art {

namespace {

constexpr double bodyCycleSeconds = 2.4;
constexpr double blinkSeconds = 0.22;
constexpr float roundCoverage = 0.785f; // a circle's share of its box

// A blink closes the lid and opens it again, resting a moment shut.
// The lid cells are named <lids>1, <lids>2, ... from open to shut.
AnimationDefinition blink(const std::string& name, const std::string& lids)
{
    AnimationDefinition animation{name, blinkSeconds, false, {}};
    const std::size_t frames = std::size(goo::lidClosure);
    for (std::size_t i = 0; i < frames; ++i)
        animation.frames.push_back({lids + std::to_string(i + 1)});
    animation.frames.back().weight = 2;
    for (std::size_t i = frames - 1; i-- > 0;)
        animation.frames.push_back({lids + std::to_string(i + 1)});
    return animation;
}

} // namespace

std::vector<PictureDef> gooPictures()
{
    std::vector<PictureDef> pictures = {goo::classicBodyPicture()};
    for (PictureDef& eye : goo::classicEyePictures())
        pictures.push_back(std::move(eye));
    pictures.push_back(goo::classicLidPicture());
    pictures.push_back(goo::bodyFramesPicture());
    pictures.push_back(goo::lookPicture());
    return pictures;
}

std::vector<AnimationDefinition> gooAnimations()
{
    const PictureDef body = goo::bodyFramesPicture();
    AnimationDefinition wobble{"newgoo", bodyCycleSeconds, true, {}};
    for (const CellDef& cell : body.cells)
        wobble.frames.push_back({cell.name});
    return {wobble, blink("eyelid", "eyelid"), blink("eyeblink", "gooblink")};
}

EntityDefinition gooDefinition()
{
    EntityDefinition goo;
    goo.name = "greygoo";
    goo.look = {"greygoo", "greygoo_body", ""};
    goo.sounds.eaten = "eat_squish";
    goo.sounds.damage = "hurt";
    goo.effectColour = goo::bodyEdge;
    goo.areaCoverage = roundCoverage;
    goo.growsByEating = true;
    goo.shapes = {hitCircle(0.45)};
    // The drop stings and cannot be eaten; naming the goo itself keeps it out of the
    // gallery of things it has eaten. Everything else smaller is food.
    goo.reactions = {{"antisepticdrop", SizeTest::All, Effect::None},
                     {"greygoo", SizeTest::All, Effect::None},
                     {anyKind, SizeTest::Smaller, Effect::Eat}};
    goo.guide = {50, 20000, "the player; grows by what it eats, eats whatever is smaller"};
    return goo;
}

} // namespace art
