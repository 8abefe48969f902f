#include "content/tool/catalogue.h"

#include <cmath>

namespace art {

namespace {

constexpr Vec2 mid{16, 16};
const Rgba white = hex(0xffffff);
const Rgba softRim = hex(0xaab4bf);

Look newOnly(Rgba c) { return Look{c}.in(Only::New); }
Look oldOnly(Rgba c) { return Look{c}.as(Finish::Flat).in(Only::Old); }
Look shine() { return Look{hex(0xffffff, 0.85f)}.as(Finish::Flat).bare(); }

CellDef cell(std::string name, std::vector<Item> items) { return {0, 0, 0, 0, std::move(name), std::move(items)}; }

CellDef dot()
{
    return cell("particle_dot", {
        {circle(mid, 13), newOnly(white).as(Finish::Glow).bare()},
        {circle(mid, 6), newOnly(white).as(Finish::Glow).bare()},
        {circle(mid, 7.5f), oldOnly(white)},
    });
}

CellDef sparkle()
{
    return cell("particle_sparkle", {
        {star(mid, 8, 1.6f, 4, 0.4f), newOnly(hex(0xffffff, 0.7f)).as(Finish::Glow).bare()},
        {star(mid, 14, 2.6f, 4, 0.5f), newOnly(white).as(Finish::Glow).bare()},
        {circle(mid, 7), newOnly(hex(0xffffff, 0.8f)).as(Finish::Glow).bare()},
        {star(mid, 12.5f, 3.4f, 4, 0.3f), oldOnly(white)},
    });
}

CellDef ringCell()
{
    return cell("particle_ring", {
        {ring(mid, 10.5f, 3.6f), newOnly(white).rimmed(softRim)},
        {ring(mid, 10.5f, 3.6f), oldOnly(white)},
    });
}

CellDef bubble()
{
    return cell("particle_bubble", {
        {circle(mid, 11.5f), newOnly(hex(0xf4fbff, 0.55f)).as(Finish::Hollow).rimmed(hex(0xffffff, 0.9f))},
        {circle(mid, 11), oldOnly(hex(0xf4fbff, 0.3f)).rimmed(hex(0x39424d))},
        {ellipse({11.6f, 11.2f}, 3.6f, 2.0f, -40), shine()},
        {circle({20.6f, 21.0f}, 1.2f), shine()},
    });
}

// A teardrop: a ball with a point on top whose sides meet the ball tangentially.
Shape teardrop(Vec2 ballCentre, float radius, Vec2 apex)
{
    const float reach = length(ballCentre - apex);
    const float s = radius / reach, c = std::sqrt(1 - s * s);
    const Vec2 right{ballCentre.x + radius * c, ballCentre.y - radius * s};
    const Vec2 left{ballCentre.x - radius * c, ballCentre.y - radius * s};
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

CellDef crumb()
{
    const Shape chunk = polygon({{9, 13}, {15, 8.5f}, {22.5f, 10}, {24.5f, 17}, {20, 23.5f}, {12, 22.5f}, {8, 18}}, 1.2f);
    const Shape bit = polygon({{24, 23}, {27, 22.5f}, {27.5f, 25.5f}, {24.5f, 26.5f}}, 0.5f);
    const Rgba tone = hex(0xf3eee6);
    return cell("particle_crumb", {
        {chunk, newOnly(tone).as(Finish::Dome).rimmed(softRim).shadowed()},
        {bit, newOnly(tone).as(Finish::Dome).rimmed(softRim).shadowed()},
        {chunk, oldOnly(tone)},
        {bit, oldOnly(tone)},
        {polyline({{12, 13}, {15.5f, 11}}, 1.3f), shine()},
    });
}

CellDef puff()
{
    const Shape cloud = unite({circle({10.5f, 18.5f}, 5.5f), circle({16.5f, 13.5f}, 7), circle({22, 18}, 5.5f),
                               roundRect({16, 20}, 9, 4.5f, 4.5f)});
    return cell("particle_puff", {
        {cloud, newOnly(hex(0xffffff, 0.95f)).as(Finish::Dome).rimmed(hex(0xc3ccd6))},
        {cloud, oldOnly(white)},
    });
}

CellDef spark()
{
    const Shape streak = polygon({{3, 16}, {19, 13.4f}, {29, 16}, {19, 18.6f}}, 0.5f);
    return cell("particle_spark", {
        {streak, newOnly(white).as(Finish::Glow).bare()},
        {ellipse({19, 16}, 5, 1.6f), newOnly(white).as(Finish::Glow).bare()},
        {streak, oldOnly(white)},
    });
}

} // namespace

PictureDef particleSheet()
{
    return sheetPicture("particles", 32, 4, {dot(), sparkle(), ringCell(), bubble(), droplet(), crumb(), puff(), spark()});
}

} // namespace art
