// The pictures beside the cosmos's tips: each a look through a telescope's round eye
// at the goo meeting what that level brings.
#include "content/tool/cosmos_art.h"
#include "content/tool/creature_kit.h"
#include "content/tool/space_kit.h"
#include "content/tool/tip_kit.h"

namespace art::cosmos {

namespace {

using namespace creatures;
using namespace tips;

const RoundFrame telescope{104, 12, hex(0xc8a04a), 0.5f};

const Rgba violetNight = hex(0x1a0f33);
const Rgba inkNight = hex(0x0b0a22);

std::vector<Item> view(Rgba sky, std::uint32_t seed)
{
    std::vector<Item> items;
    addRoundView(items, telescope, sky);
    space::addNebula(items, tipMiddle + Vec2{30, -40}, 50, hex(0x7a3cc8, 0.3f), seed);
    space::addStars(items, {tipMiddle.x - 80, tipMiddle.y - 80, tipMiddle.x + 80, tipMiddle.y + 80}, 34, seed);
    return items;
}

// The telescope's rim over the view, with the glint of its lens.
void addFrame(std::vector<Item>& items)
{
    addRoundFrame(items, telescope);
    items.push_back(
        {ring(tipMiddle, telescope.radius + telescope.width - 2, 2), flatInk(darker(telescope.colour, 0.35f))});
    addGlint(items, telescope.radius - 10, 4, shineNew(0.4f));
}

// The glowing heart of the galaxy, and the loop its clusters go round on.
std::vector<Item> galacticHeart()
{
    std::vector<Item> items{{circle(tipMiddle, 22), Look{hex(0xfff0c8)}.as(Finish::Glow).bare()}};
    append(items, dottedLoop(tipMiddle, 78, 0.45f, hex(0xd8c8ff, 0.6f)));
    return items;
}

// Short dashes that show which way something goes.
std::vector<Item> motionLines(Vec2 from, Vec2 to)
{
    std::vector<Item> items;
    const Vec2 along = (to - from) * 0.25f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 start = from + along * static_cast<float>(i) + Vec2{0, static_cast<float>(i - 1) * 8};
        items.push_back({polyline({start, start + along * 0.6f}, 3), flatInk(hex(0xe8e0ff, 0.7f))});
    }
    return items;
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the cosmos tips");
    return drawTips(
        {
            // Cosmos 1: the stars are food now, the little ones first.
            {"tip_cosmos_stars",
             {view(violetNight, 3),
              {"cosmos_star", {168, 84}, 80},
              {"cosmos_star", {70, 78}, 30},
              {"cosmos_stardust", {120, 60}, 22},
              tipGoo({96, 156}, 60, {0.6f, -0.6f})}},
            // Cosmos 2: pulsars spin off as soon as the goo could eat them.
            {"tip_cosmos_pulsars",
             {view(violetNight, 5),
              {"cosmos_pulsar", {170, 80}, 56, 20},
              motionLines({110, 110}, {150, 88}),
              tipGoo({84, 150}, 66, {1, -0.5f})}},
            // Cosmos 3: clouds of gas where new stars are born.
            {"tip_cosmos_nebulae",
             {view(violetNight, 7),
              {"cosmos_nebula", {140, 92}, 130},
              {"cosmos_star", {186, 150}, 26},
              {"cosmos_star", {160, 170}, 18},
              tipGoo({78, 166}, 48, {1, -0.4f})}},
            // Cosmos 4: star clusters go round and round the heart of the galaxy.
            {"tip_cosmos_clusters",
             {view(violetNight, 9),
              galacticHeart(),
              {"cosmos_starcluster", {56, 112}, 46},
              {"cosmos_starcluster", {184, 136}, 30},
              tipGoo({130, 172}, 50, {-1, -0.2f})}},
            // Cosmos 5: a black hole comes after anything smaller.
            {"tip_cosmos_blackholes",
             {view(violetNight, 11),
              {"cosmos_blackhole", {148, 92}, 110},
              {"cosmos_star", {70, 70}, 24, 20},
              motionLines({150, 150}, {110, 172}),
              tipGoo({74, 168}, 44, {-1, 0.3f})}},
            // Cosmos 6: quasars fire their jets at a smaller goo.
            {"tip_cosmos_quasars",
             {view(inkNight, 13),
              {"cosmos_quasar", {86, 78}, 130, 20},
              {"cosmos_quasarjet", {150, 126}, 50, 30},
              tipGoo({170, 168}, 46, {-0.7f, -0.7f})}},
            // Cosmos 7: whole galaxies, turning slowly.
            {"tip_cosmos_galaxies",
             {view(inkNight, 15),
              {"cosmos_galaxy", {146, 90}, 130},
              {"cosmos_galaxy", {60, 80}, 40, 40},
              tipGoo({90, 166}, 56, {0.8f, -0.6f})}},
            // Cosmos 8: the glowing groups of galaxies.
            {"tip_cosmos_groups",
             {view(inkNight, 17),
              {"cosmos_galaxygroup", {150, 86}, 120},
              {"cosmos_galaxy", {190, 170}, 30},
              tipGoo({84, 164}, 60, {1, -0.5f})}},
            // Cosmos 10: the web of superclusters, the last meal of all.
            {"tip_cosmos_web",
             {view(inkNight, 19),
              {"cosmos_supercluster", {140, 96}, 150},
              {"cosmos_galaxycluster", {62, 70}, 40},
              tipGoo({82, 170}, 64, {1, -0.7f})}},
            // The space endurance: everything the cosmos has, round a goo that must outgrow it all.
            {"tip_cosmos_endurance",
             {view(violetNight, 23),
              {"cosmos_galaxycluster", {164, 76}, 84},
              {"cosmos_blackhole", {66, 84}, 54},
              {"cosmos_star", {180, 160}, 28},
              {"cosmos_nebula", {120, 60}, 40},
              tipGoo({110, 164}, 54, {0.4f, -1})}},
        },
        kinds, addFrame);
}

} // namespace art::cosmos
