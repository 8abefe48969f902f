// The comic before the first level: the goo asleep in flask 7 in the laboratory at
// night wakes, squeezes out of the flask, slides down onto the bench, smells the smear
// of garden soil on the grid paper and dives in, which is where the first level starts.
#include "content/tool/catalogue.h"
#include "content/tool/comic_kit.h"
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/lab_props.h"
#include "content/tool/scene_kit.h"
#include "content/tool/widget_art.h"

#include <cmath>
#include <cstdio>

namespace art {

namespace {

using namespace comics;
using creatures::append;
using labprops::Flask;
using scenes::placed;
using widgets::box;
using widgets::flat;

const Rgba soil = hex(0x8d5f3c);
const Rgba glowMint = hex(0xaaf5df);

const PictureDef& creature(const std::string& map)
{
    static const std::vector<lab::CreatureArt> kinds = lab::creatureArt();
    for (const lab::CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the comic has no creature picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

// The faint tiles of the laboratory wall.
void addWallTiles(std::vector<Item>& items, Box area, float step)
{
    for (float x = area.x1 + step; x < area.x2; x += step)
        items.push_back({polyline({{x, area.y1}, {x, area.y2}}, 1.5f), flat(hex(0xffffff, 0.06f))});
    for (float y = area.y1 + step; y < area.y2; y += step)
        items.push_back({polyline({{area.x1, y}, {area.x2, y}}, 1.5f), flat(hex(0xffffff, 0.06f))});
}

// The soft light of the goo's flask in the dark.
void addFlaskGlow(std::vector<Item>& items, Vec2 centre, float radius)
{
    items.push_back({circle(centre, radius), Look{withAlpha(glowMint, 0.45f)}.as(Finish::Glow).bare().in(Only::New)});
    for (float r : {radius * 0.45f, radius * 0.7f})
        items.push_back({circle(centre, r), flat(withAlpha(glowMint, 0.1f)).in(Only::Old)});
}

// A shelf of bottles on the wall.
void addShelf(std::vector<Item>& items, float x1, float x2, float y)
{
    const Rgba colours[] = {hex(0x9a5a2c), hex(0x3f7fcf), hex(0xe9eef3), hex(0x5aa05a), hex(0xc85a7c)};
    float x = x1 + 20;
    for (int i = 0; x < x2 - 40; ++i) {
        const float w = 26 + scenes::fraction(70 + i) * 20, h = 36 + scenes::fraction(80 + i) * 34;
        const Rgba c = colours[i % 5];
        items.push_back({box(x, y - h, x + w, y, 5), Look{c}.as(Finish::Gloss).rimmed(darker(c, 0.6f)).sized(1.3f)});
        items.push_back({box(x + w * 0.3f, y - h - 10, x + w * 0.7f, y - h + 2, 2),
                         Look{c}.as(Finish::Gloss).rimmed(darker(c, 0.6f)).sized(1.3f)});
        items.push_back({box(x + 4, y - h * 0.65f, x + w - 4, y - h * 0.35f, 2), flat(hex(0xf6efdc, 0.85f))});
        x += w + 12 + scenes::fraction(90 + i) * 14;
    }
    items.push_back(
        {box(x1, y, x2, y + 10, 2), Look{hex(0xdde5ec)}.as(Finish::Satin).rimmed(hex(0x4a5a6a)).sized(1.3f)});
}

// Page 1, panel 1: the laboratory at night, one flask glowing on the bench.
Panel labAtNight()
{
    const Box frame{24, 24, 1000, 346};
    std::vector<Item> items;
    addWallTiles(items, frame, 46);
    const Box pane{70, 62, 240, 214};
    labprops::addNightWindow(items, pane, 1.2f);
    labprops::addMoonbeam(items, pane, 262, 150);
    addShelf(items, 640, 990, 120);
    labprops::addBench(items, 0, 1024, 262, 360, 1.1f);
    labprops::addTubeRack(items, {330, 262}, 90, {hex(0xff8fb0), hex(0xffd34d), hex(0x6fd3ea), hex(0xb99cff)}, 1.1f);
    const Flask flask{{520, 223}, 39, 34, 0.6f, labprops::mint, 1.2f};
    addFlaskGlow(items, {520, 215}, 120);
    labprops::addFlaskBack(items, flask);
    labprops::addFlaskLiquid(items, flask);
    addJelly(items, ellipse({520, 243}, 15, 11), 1.2f);
    labprops::addFlaskFront(items, flask);
    labprops::addMicroscope(items, {770, 262}, 134, 1.3f);
    labprops::addConicalFlask(items, {910, 262}, 90, hex(0xffa24d), 1.2f);
    addCaption(items, "MIDNIGHT IN THE LAB...", {290, 42}, 22);
    return {frame, labprops::wallTop, labprops::wallBottom, std::move(items)};
}

// Page 1, panel 2: flask 7 close up, and the goo asleep at the bottom of it.
Panel asleepInTheFlask()
{
    const Box frame{24, 370, 500, 744};
    std::vector<Item> items;
    addWallTiles(items, frame, 60);
    const Flask flask{{262, 566}, 122, 120, 0.62f, labprops::mint, 2.2f};
    addFlaskGlow(items, {262, 560}, 230);
    labprops::addBench(items, 0, 520, 688, 760, 1.6f);
    labprops::addFlaskBack(items, flask);
    labprops::addFlaskLiquid(items, flask);
    labprops::addBubbles(items, {170, 560, 350, 640}, 7, 11, 5);
    // The sleeper is the one thing to see here, so it lies clear of the liquid's tint.
    addJelly(items, blob({{190, 640}, {230, 606}, {292, 602}, {336, 636}, {320, 664}, {262, 676}, {204, 664}}), 2);
    addFace(items, {{264, 630}, 140, {0, 0}, Mood::Asleep});
    labprops::addFlaskFront(items, flask);
    // A paper label on the glass.
    const Shape label = creatures::turned(box(300, 470, 372, 510, 4), {336, 490}, 8);
    items.push_back({label, Look{hex(0xf6efdc)}.as(Finish::Satin).rimmed(hex(0x8a7a60)).sized(1.5f)});
    addSoundWord(items, "7", {336, 490}, 20, 8, hex(0xe9574a));
    addSoundWord(items, "Z", {330, 582}, 22, -10, hex(0xffffff));
    addSoundWord(items, "Z", {372, 548}, 30, 6, hex(0xffffff));
    addSoundWord(items, "Z", {424, 500}, 40, -8, hex(0xffffff));
    addCaption(items, "SAMPLE 7 WAS ASLEEP...", {40, 386}, 20);
    return {frame, labprops::wallTop, labprops::wallBottom, std::move(items)};
}

// Page 1, panel 3: its eyes snap open.
Panel eyesOpen()
{
    const Box frame{524, 370, 1000, 744};
    std::vector<Item> items;
    labprops::addBubbles(items, frame, 18, 23, 9);
    // The curve of the flask's glass round the view.
    std::vector<Vec2> curve;
    for (float a = 200; a <= 250; a += 5)
        curve.push_back(creatures::around({762, 720}, 330, a));
    items.push_back({polyline(curve, 14), creatures::shineNew(0.35f)});
    items.push_back({polyline(curve, 8), creatures::shineOld()});
    addBurst(items, {762, 610}, 200, 236, 9, 200, 340, hex(0xffffff));
    addGooBody(items, {762, 700}, 400);
    addFace(items, {{762, 600}, 320, {0, 0}, Mood::Startled});
    addSoundWord(items, "BLINK!", {876, 422}, 34, 9, hex(0xffd34d));
    return {frame, hex(0x9fe9d4), hex(0x4fb9a0), std::move(items)};
}

// Page 2, panel 1: the goo squeezes up through the neck and looks out.
Panel outOfTheNeck()
{
    const Box frame{24, 24, 400, 744};
    std::vector<Item> items;
    addWallTiles(items, frame, 52);
    const Flask flask{{212, 548}, 100, 150, 0.4f, labprops::mint, 2};
    addFlaskGlow(items, {212, 520}, 220);
    labprops::addBench(items, 0, 420, 648, 760, 1.5f);
    labprops::addFlaskBack(items, flask);
    // Most of it is already up the neck; what is left sits in the bottom of the bulb.
    addJelly(items,
             blob({{150, 626}, {160, 592}, {192, 568}, {190, 520}, {193, 460}, {188, 400}, {192, 330}, {188, 296},
                   {194, 262}, {204, 234}, {232, 232}, {240, 262}, {234, 296}, {232, 340}, {237, 410}, {232, 466},
                   {236, 540}, {264, 572}, {284, 612}, {262, 640}, {212, 648}, {166, 640}}),
             2, {188, 300, 236, 560});
    addJelly(items, blob({{170, 160}, {228, 112}, {296, 140}, {306, 206}, {262, 252}, {196, 246}, {160, 210}}), 2);
    addFace(items, {{238, 180}, 150, {0.8f, -0.25f}, Mood::Curious});
    labprops::addFlaskLiquid(items, flask);
    labprops::addFlaskFront(items, flask);
    addSoundWord(items, "BLOOP", {108, 350}, 24, -12, hex(0x8fe3cc));
    addCaption(items, "BUT NOT FOR LONG!", {40, 40}, 20);
    return {frame, labprops::wallTop, labprops::wallBottom, std::move(items)};
}

// Page 2, panel 2: over the lip and down the side, onto the bench.
Panel downTheSide()
{
    const Box frame{424, 24, 1000, 360};
    std::vector<Item> items;
    addWallTiles(items, frame, 46);
    labprops::addBench(items, 400, 1024, 300, 380, 1.1f);
    const Flask flask{{560, 250}, 50, 62, 0.3f, labprops::mint, 1.3f};
    labprops::addFlaskBack(items, flask);
    labprops::addFlaskLiquid(items, flask);
    labprops::addFlaskFront(items, flask);
    labprops::addConicalFlask(items, {968, 300}, 84, hex(0xffa24d), 1.1f);
    // Over the lip, down the outside of the glass in a stream, and out onto the bench.
    addJelly(items, blob({{546, 130}, {566, 123}, {586, 130}, {594, 150}, {596, 188}, {602, 199}, {622, 227},
                          {625, 261}, {614, 290}, {650, 294}, {700, 284}, {740, 252}, {800, 238}, {852, 252},
                          {876, 290}, {850, 305}, {700, 306}, {604, 303}, {594, 290}, {609, 268}, {611, 241},
                          {600, 217}, {586, 205}, {577, 190}, {577, 150}, {568, 141}, {550, 140}}),
             1.4f, {700, 240, 870, 305});
    addDrip(items, {632, 236}, 10, 1.2f);
    addFace(items, {{786, 272}, 130, {0.3f, 0}, Mood::Gleeful});
    addSpeedLines(items, {690, 240}, {1, 0.3f}, 70, 26, 3);
    addSoundWord(items, "SPLOT!", {858, 118}, 38, 10, hex(0xff9a3c));
    addCaption(items, "DOWN IT WENT", {444, 40}, 20);
    return {frame, labprops::wallTop, labprops::wallBottom, std::move(items)};
}

// Wavy lines of smell rising from `from`, drifting towards `toward`.
void addSmell(std::vector<Item>& items, Vec2 from, Vec2 toward)
{
    for (int line = 0; line < 3; ++line) {
        std::vector<Vec2> points;
        const Vec2 start = from + Vec2{static_cast<float>(line) * 28 - 28, 0};
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16;
            const Vec2 along = start + (toward - start) * t;
            points.push_back(along + Vec2{0, std::sin(t * 9 + static_cast<float>(line)) * 6});
        }
        items.push_back({polyline(points, 3), flat(hex(0xfff3d0, 0.6f))});
    }
}

// The smear of garden soil in a glass dish, seen from the side, with its tiny folk.
void addSoilDish(std::vector<Item>& items, Vec2 centre, float rx, float ry)
{
    const Look dishGlass = labprops::glass(1.5f);
    items.push_back({ellipse(centre + Vec2{0, ry * 0.35f}, rx, ry), dishGlass.shadowed()});
    items.push_back(
        {ellipse(centre + Vec2{0, ry * 0.2f}, rx * 0.9f, ry * 0.7f), Look{hex(0xf6fbfb)}.as(Finish::Flat).bare()});
    items.push_back({blob({centre + Vec2{-rx * 0.7f, ry * 0.1f}, centre + Vec2{-rx * 0.2f, -ry * 0.3f},
                           centre + Vec2{rx * 0.5f, -ry * 0.25f}, centre + Vec2{rx * 0.75f, ry * 0.2f},
                           centre + Vec2{rx * 0.1f, ry * 0.6f}, centre + Vec2{-rx * 0.5f, ry * 0.55f}}),
                     Look{soil}.as(Finish::Satin).rimmed(darker(soil, 0.5f)).sized(1.4f)});
    append(items, placed(creature("lab_clay"), centre + Vec2{rx * 0.42f, -ry * 0.12f}, 44));
    append(items, placed(creature("lab_spore"), centre + Vec2{-rx * 0.42f, -ry * 0.05f}, 34));
    append(items, placed(creature("lab_spore"), centre + Vec2{rx * 0.05f, ry * 0.3f}, 28));
    append(items, placed(creature("lab_clay"), centre + Vec2{-rx * 0.1f, -ry * 0.22f}, 30, 30));
    append(items, placed(creature("lab_bacterium"), centre + Vec2{rx * 0.62f, ry * 0.38f}, 56, -15));
    // The dish's near rim in front of what it holds.
    std::vector<Vec2> rim;
    for (float a = 10; a <= 170; a += 8)
        rim.push_back(creatures::around({0, 0}, 1, a));
    for (Vec2& p : rim)
        p = centre + Vec2{0, ry * 0.35f} + Vec2{p.x * rx, p.y * ry};
    items.push_back({polyline(rim, 6), dishGlass});
}

// Page 2, panel 3: on the bench, it smells the soil sample.
Panel smellsTheSoil()
{
    const Box frame{424, 384, 1000, 744};
    std::vector<Item> items;
    addWallTiles(items, frame, 46);
    // The desk lamp's pool of light on the sample.
    items.push_back({polygon({{690, 384}, {790, 384}, {930, 600}, {560, 600}}), flat(hex(0xfff3b0, 0.14f))});
    labprops::addBench(items, 400, 1024, 580, 760, 1.3f);
    addSoilDish(items, {740, 572}, 170, 44);
    addSmell(items, {724, 548}, {618, 496});
    addJelly(items, blob({{452, 586}, {468, 520}, {520, 482}, {584, 492}, {622, 540}, {616, 590}, {540, 600}}), 1.6f);
    addFace(items, {{548, 528}, 130, {1, 0.2f}, Mood::Hungry});
    addSoundWord(items, "SNIFF", {668, 470}, 22, -8, hex(0xffffff));
    addCaption(items, "SOMETHING SMELT TASTY...", {440, 400}, 20);
    return {frame, hex(0x3b7483), hex(0x24495a), std::move(items)};
}

// The soil on the grid paper, from above: a smear with paler patches and grit.
void addSoilSmear(std::vector<Item>& items)
{
    const Look earth = Look{withAlpha(soil, 0.92f)}.as(Finish::Satin).rimmed(darker(soil, 0.45f)).sized(2);
    items.push_back({blob({{400, 300},
                           {470, 240},
                           {560, 250},
                           {640, 205},
                           {740, 215},
                           {830, 250},
                           {900, 320},
                           {950, 410},
                           {920, 500},
                           {930, 580},
                           {860, 630},
                           {760, 610},
                           {680, 650},
                           {580, 630},
                           {500, 600},
                           {420, 610},
                           {360, 540},
                           {330, 450},
                           {350, 370}}),
                     earth});
    for (const auto& [at, r] : {std::pair{Vec2{300, 640}, 22.0f}, std::pair{Vec2{972, 250}, 16.0f},
                                std::pair{Vec2{262, 560}, 14.0f}, std::pair{Vec2{620, 690}, 12.0f}})
        items.push_back({blob({at + Vec2{-r, 0}, at + Vec2{-r * 0.2f, -r * 0.9f}, at + Vec2{r, -r * 0.3f},
                               at + Vec2{r * 0.6f, r * 0.8f}, at + Vec2{-r * 0.5f, r * 0.7f}}),
                         earth});
    for (const auto& [at, r] :
         {std::pair{Vec2{720, 330}, 60.0f}, std::pair{Vec2{520, 520}, 48.0f}, std::pair{Vec2{820, 520}, 40.0f}})
        items.push_back({ellipse(at, r, r * 0.6f, 20), flat(withAlpha(lighter(soil, 0.25f), 0.8f))});
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{360 + scenes::fraction(400 + i) * 560, 240 + scenes::fraction(500 + i) * 380};
        items.push_back({circle(at, 2 + scenes::fraction(600 + i) * 3), flat(withAlpha(darker(soil, 0.4f), 0.7f))});
    }
}

// Page 3: the goo dives onto the soil, and its meals scatter.
Panel glomp()
{
    const Box frame{24, 24, 1000, 744};
    std::vector<Item> items;
    labprops::addGridPaper(items, frame, 32, 1);
    addSoilSmear(items);
    append(items, placed(creature("lab_paramecium"), {860, 300}, 150, -30));
    append(items, placed(creature("lab_clay"), {660, 560}, 70, 10));
    append(items, placed(creature("lab_clay"), {820, 460}, 52, -20));
    append(items, placed(creature("lab_spore"), {560, 420}, 54));
    append(items, placed(creature("lab_spore"), {740, 400}, 40));
    append(items, placed(creature("lab_spore"), {470, 590}, 44));
    append(items, placed(creature("lab_bacterium"), {640, 320}, 80, -10));
    const Rgba streak = hex(0x1d2840, 0.35f);
    addSpeedLines(items, {600, 300}, {1, -0.4f}, 40, 20, 3, streak);
    append(items, placed(creature("lab_bacterium"), {900, 600}, 70, 30));
    addSpeedLines(items, {860, 580}, {0.8f, 0.55f}, 40, 20, 3, streak);
    // The goo in mid-leap, its shadow on the paper below and ahead of it.
    items.push_back({ellipse({470, 480}, 150, 60, 10), flat(hex(0x1d2840, 0.22f))});
    addSpeedLines(items, {230, 200}, {1, 0.75f}, 150, 90, 5, streak);
    addGooBody(items, {330, 290}, 290);
    addFace(items, {{346, 270}, 270, {0.6f, 0.4f}, Mood::Gleeful});
    addSoundWord(items, "GLOMP!", {716, 150}, 84, -8, hex(0xffa23a));
    addCaption(items, "AND SO THE FEAST BEGAN!", {44, 672}, 24);
    return {frame, hex(0xf6fbfb), hex(0xf6fbfb), std::move(items)};
}

ScreenPicture comicPage(const char* name, Page (*build)())
{
    return {name, pageWidth, pageHeight, [build](Canvas& canvas, ArtSet set) { paintPage(canvas, set, build()); }};
}

} // namespace

std::vector<ScreenPicture> labComicPages()
{
    return {
        comicPage("comic1ipad",
                  [] {
                      return Page{{labAtNight(), asleepInTheFlask(), eyesOpen()}, {}};
                  }),
        comicPage("comic2ipad",
                  [] {
                      return Page{{outOfTheNeck(), downTheSide(), smellsTheSoil()}, {}};
                  }),
        comicPage("comic3ipad",
                  [] {
                      return Page{{glomp()}, {}};
                  }),
    };
}

} // namespace art
