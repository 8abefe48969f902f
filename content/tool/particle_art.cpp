/*
 * Draws the eight small pictures that particles are made of and packs them into one sheet. Each
 * cell function lists its shapes for two looks, soft or shaded ones for the new and flat ones for
 * the old, in white or pale tones that a tint can colour. The helpers at the top make those looks,
 * cell pairs the list with its name, and particleSheet sets the order, which the drawing world
 * depends on.
 */
#include "content/tool/catalogue.h"

#include <cmath>

namespace art {

namespace {

// The centre of a cell that runs from 0 to 32 with y downwards; the widest halo, radius 15.5 in
// puff, spans 0.5 to 31.5 and so stays inside.
constexpr Vec2 mid{16, 16};
const Rgba white = hex(0xffffff);
const Rgba softRim = hex(0xaab4bf);

// Leaves the finish for the caller to chain on, whereas oldOnly already sets Flat.
Look newOnly(Rgba c)
{
    return Look{c}.in(Only::New);
}
Look oldOnly(Rgba c)
{
    return Look{c}.as(Finish::Flat).in(Only::Old);
}
Look shine()
{
    return Look{hex(0xffffff, 0.85f)}.as(Finish::Flat).bare();
}

// The four zeros are the same for every cell, so nothing here fixes where it lands; that comes
// from its turn in particleSheet's list.
CellDef cell(std::string name, std::vector<Item> items)
{
    return {0, 0, 0, 0, std::move(name), std::move(items)};
}

CellDef sparkle()
{
    return cell("particle_sparkle",
                {
                    {star(mid, 8, 1.6f, 4, 0.4f), newOnly(hex(0xffffff, 0.7f)).as(Finish::Glow).bare()},
                    {star(mid, 14, 2.6f, 4, 0.5f), newOnly(white).as(Finish::Glow).bare()},
                    {circle(mid, 7), newOnly(hex(0xffffff, 0.8f)).as(Finish::Glow).bare()},
                    {star(mid, 12.5f, 3.4f, 4, 0.3f), oldOnly(white)},
                });
}

// A lick of flame, drawn additively and tinted red to yellow: a soft tongue round a hot core.
CellDef fire()
{
    // Both looks reuse this outline and the core, so moving a point changes the two together.
    const Shape tongue = blob({{17.5f, 2},
                               {20.5f, 10.5f},
                               {24.5f, 8},
                               {25.5f, 17.5f},
                               {22.5f, 25.5f},
                               {16, 29},
                               {9.5f, 25.5f},
                               {6.5f, 18},
                               {8, 10.5f},
                               {11.5f, 14},
                               {13.5f, 8.5f}});
    const Shape core = blob({{16.5f, 11.5f}, {19.5f, 18}, {19.5f, 23.5f}, {16, 26}, {12.5f, 23.5f}, {12.5f, 18.5f}});
    return cell("particle_fire", {
                                     {circle({16, 19}, 14), newOnly(hex(0xffffff, 0.45f)).as(Finish::Glow).bare()},
                                     {tongue, newOnly(hex(0xffffff, 0.75f)).as(Finish::Glow).bare()},
                                     {core, newOnly(white).as(Finish::Glow).bare()},
                                     {tongue, oldOnly(hex(0xffffff, 0.8f)).rimmed(hex(0x6b6b6b))},
                                     {core, oldOnly(white).bare()},
                                 });
}

// The victory's confetti: a plump star with a halo, tinted a random colour in flight.
CellDef burstStar()
{
    const Shape body = star({16, 16.8f}, 12.5f, 6, 5, 1.6f);
    return cell("particle_burst", {
                                      {circle(mid, 15), newOnly(hex(0xffffff, 0.55f)).as(Finish::Glow).bare()},
                                      {body, newOnly(white).as(Finish::Dome).rimmed(softRim)},
                                      {ellipse({12.6f, 12.6f}, 2.4f, 1.3f, -40), shine()},
                                      {body, oldOnly(white)},
                                  });
}

CellDef bubble()
{
    return cell("particle_bubble",
                {
                    {circle(mid, 11.5f), newOnly(hex(0xf4fbff, 0.55f)).as(Finish::Hollow).rimmed(hex(0xffffff, 0.9f))},
                    {circle(mid, 11), oldOnly(hex(0xf4fbff, 0.3f)).rimmed(hex(0x39424d))},
                    {ellipse({11.6f, 11.2f}, 3.6f, 2.0f, -40), shine()},
                    {circle({20.6f, 21.0f}, 1.2f), shine()},
                });
}

// A teardrop: a ball with a point on top whose sides meet the ball tangentially.
Shape teardrop(Vec2 ballCentre, float radius, Vec2 apex)
{
    // The tangent points below assume the apex is straight above the ball, and reach must exceed
    // radius: a smaller reach puts a negative number under the root and gives NaN.
    const float reach = length(ballCentre - apex);
    // s is the sine of half the angle at the apex. For droplet, reach is 15.9, s is 8 / 15.9 =
    // 0.503 and c is 0.864, so the sides touch the ball 6.9 either side of x = 16, at y = 15.5.
    const float s = radius / reach, c = std::sqrt(1 - s * s);
    const Vec2 right{ballCentre.x + radius * c, ballCentre.y - radius * s};
    const Vec2 left{ballCentre.x - radius * c, ballCentre.y - radius * s};
    // Passing through the centre makes the polygon overlap the ball, so the union has no gap
    // between them.
    return unite({circle(ballCentre, radius), polygon({apex, right, ballCentre, left}, 0.3f)});
}

CellDef droplet()
{
    const Shape drop = teardrop({16, 19.5f}, 8, {16, 3.6f});
    return cell("particle_droplet", {
                                        {drop, newOnly(hex(0xeef7ff)).as(Finish::Dome).rimmed(softRim).shadowed()},
                                        {drop, oldOnly(hex(0xeef7ff))},
                                        {ellipse({12.8f, 17.6f}, 1.7f, 3.2f, 20), shine()},
                                    });
}

// Chips knocked off in damage and bursts, and the soil trailing behind clay.
CellDef debris()
{
    const Shape chunk =
        polygon({{9, 13}, {15, 8.5f}, {22.5f, 10}, {24.5f, 17}, {20, 23.5f}, {12, 22.5f}, {8, 18}}, 1.2f);
    const Shape bit = polygon({{24, 23}, {27, 22.5f}, {27.5f, 25.5f}, {24.5f, 26.5f}}, 0.5f);
    const Rgba tone = hex(0xf3eee6);
    return cell("particle_debris", {
                                       {chunk, newOnly(tone).as(Finish::Dome).rimmed(softRim).shadowed()},
                                       {bit, newOnly(tone).as(Finish::Dome).rimmed(softRim).shadowed()},
                                       {chunk, oldOnly(tone)},
                                       {bit, oldOnly(tone)},
                                       {polyline({{12, 13}, {15.5f, 11}}, 1.3f), shine()},
                                   });
}

// The one puff serves smoke (tinted dark), glows, digestion, the goo's burst and the
// victory tally (each tinted its own colour), so it is round and soft all over.
CellDef puff()
{
    // Joined before it is rimmed, so the rim follows the outer outline; five separately rimmed
    // circles would show their edges inside the cloud.
    const Shape cloud = unite({circle({10.5f, 18}, 6), circle({15.5f, 11.5f}, 7), circle({22, 14.5f}, 5.5f),
                               circle({21.5f, 21}, 6), circle({14, 21.5f}, 6.5f)});
    return cell("particle_puff",
                {
                    {circle(mid, 15.5f), newOnly(hex(0xffffff, 0.4f)).as(Finish::Glow).bare()},
                    {cloud, newOnly(hex(0xffffff, 0.92f)).as(Finish::Dome).rimmed(hex(0xd2d9e1, 0.8f))},
                    {cloud, oldOnly(white)},
                });
}

CellDef spark()
{
    // Widest at x = 19, which leaves a tail 16 long behind and a tip 10 long ahead, so the streak
    // points along +x.
    const Shape streak = polygon({{3, 16}, {19, 13.4f}, {29, 16}, {19, 18.6f}}, 0.5f);
    return cell("particle_spark", {
                                      {streak, newOnly(white).as(Finish::Glow).bare()},
                                      {ellipse({19, 16}, 5, 1.6f), newOnly(white).as(Finish::Glow).bare()},
                                      {streak, oldOnly(white)},
                                  });
}

} // namespace

// Counting from zero, puff is 3 and spark is 7, which is not the order of the functions above.
// Swapping two cells swaps what the world draws for them, and inserting one shifts those after it.
PictureDef particleSheet()
{
    // The world draws particles by these cells' places, not by their names.
    return sheetPicture("particles", 32, 4,
                        {sparkle(), fire(), burstStar(), puff(), bubble(), debris(), droplet(), spark()});
}

} // namespace art
