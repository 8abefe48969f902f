// The marks the game lays over the world: the arrow and corner marks that show the
// goo's best prey (tinted with the prey's colour, so drawn white) and the flashing
// light of a police car (drawn adding light, so it glows out of black).
#include "content/tool/catalogue.h"
#include "content/tool/creature_kit.h"

namespace art {

namespace {

using namespace creatures;

const Rgba markWhite = hex(0xffffff);
const Rgba markRim = hex(0x1f2731);

} // namespace

// The mark for a target's top-left corner, its corner on the middle of the picture:
// the game turns copies of it onto the other three corners.
PictureDef reticlePicture()
{
    constexpr int size = 32;
    const Shape corner = polyline({{13, 25}, {13, 13}, {25, 13}}, 4.4f);
    std::vector<Item> items = {
        {corner, Look{markWhite}.as(Finish::Gloss).rimmed(markRim).shadowed()},
        {polyline({{13, 15}, {13, 13}, {23, 13}}, 1.2f), shineNew(0.9f)},
    };
    return singleCellPicture("reticle", size, size, std::move(items));
}

// An arrow pointing along +x, the way the game turns it towards the prey; it is shown
// 13 to 32 pixels long, so it is plump and plain.
PictureDef arrowPicture()
{
    constexpr int width = 64, height = 48;
    const Shape arrow =
        polygon({{8, 18.5f}, {31, 18.5f}, {31, 10.5f}, {54, 24}, {31, 37.5f}, {31, 29.5f}, {8, 29.5f}}, 2.5f);
    std::vector<Item> items = {
        {arrow, Look{markWhite}.as(Finish::Gloss).rimmed(markRim).shadowed()},
        {polyline({{11, 21}, {32, 21}, {34, 14.5f}}, 2), shineNew(0.8f)},
    };
    setWeight(items, 2);
    return singleCellPicture("arrow", width, height, std::move(items));
}

// The police car's flashing light, drawn adding light: a blue glow round a white-hot
// middle, or in the classic set a flat flash of blue.
PictureDef policeLightPicture()
{
    constexpr int size = 64;
    const Vec2 c{size / 2.0f, size / 2.0f};
    const Rgba blue = hex(0x2f7bff);
    std::vector<Item> items = {
        {circle(c, 31), Look{blue}.as(Finish::Glow).bare().in(Only::New)},
        {star(c, 30, 5, 4), Look{hex(0x9cc4ff)}.as(Finish::Glow).bare().in(Only::New)},
        {circle(c, 12), Look{hex(0xe8f2ff)}.as(Finish::Glow).bare().in(Only::New)},
        {circle(c, 6), Look{markWhite}.as(Finish::Glow).bare().in(Only::New)},
        {star(c, 29, 12, 8, 1), flatInk(hex(0x1f5fd6)).in(Only::Old)},
        {star(c, 22, 11, 8, 1), flatInk(hex(0x6aa3ff)).in(Only::Old)},
        {circle(c, 8), flatInk(hex(0xe8f2ff)).in(Only::Old)},
    };
    return singleCellPicture("policelight", size, size, std::move(items));
}

} // namespace art
