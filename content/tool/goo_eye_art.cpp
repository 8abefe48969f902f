// The goo's eyes, pupils and lids, classic and new.
#include "content/tool/creature_kit.h"
#include "content/tool/goo_art.h"

#include <string>

namespace art::goo {

namespace {

using namespace creatures;

// The classic eye is picked from four pictures by the size it is shown at, so each is
// drawn with rims that suit its own size.
struct EyeSize {
    const char* map;
    int pixels;
    float weight;
};
constexpr EyeSize eyeSizes[] = {
    {"eyeball", 128, 1.6f}, {"eyeballm1", 64, 1.3f}, {"eyeballm2", 32, 1.0f}, {"eyeballm3", 16, 0.6f}};
constexpr int pupilPixels = 64;
constexpr float pupilWeight = 1.3f;
constexpr int classicLidPixels = 128;
constexpr float classicLidWeight = 1.6f;
constexpr float lookWeight = 1.5f;

const Rgba eyeWhite = hex(0xffffff);

// The widest rim of the two sets, so that an eye filling its picture keeps it whole.
float roomForRim(float weight)
{
    return rimWidth(ArtSet::Old) * weight + 1.6f;
}

void addEyeWhite(std::vector<Item>& items, Vec2 centre, float radius)
{
    items.push_back({circle(centre, radius), Look{eyeWhite}.as(Finish::Dome).rimmed(eyeRim).in(Only::New)});
    items.push_back({circle(centre, radius), Look{eyeWhite}.as(Finish::Flat).rimmed(eyeRim).in(Only::Old)});
    items.push_back({ellipse(centre + Vec2{-radius * 0.38f, -radius * 0.42f}, radius * 0.28f, radius * 0.16f, -40),
                     shineNew(0.9f)});
}

// A dark pupil with a glint of the eye's depth low in it and a catch-light high in it,
// `spark` pointing to the catch-light. The small second light opposite keeps it wet.
void addPupil(std::vector<Item>& items, Vec2 centre, float radius, Vec2 spark)
{
    items.push_back({circle(centre, radius), flatInk(pupilInk)});
    items.push_back({circle(centre - spark * (radius * 0.7f), radius * 0.55f),
                     Look{hex(0x4a5a70, 0.8f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({circle(centre + spark * radius, radius * 0.32f), flatInk(eyeWhite)});
    items.push_back({circle(centre - spark * (radius * 0.9f), radius * 0.13f), flatInk(hex(0xffffff, 0.6f))});
}

// A lid over an eye: tinted with the goo, so drawn in its lightest grey, with a dark
// line of lashes along its edge; a closed lid shows the crease across its middle.
void addLid(std::vector<Item>& items, Vec2 centre, float radius, float closed, float lash)
{
    const Rgba lid = closed < 1 ? bodyLight : darker(bodyLight, 0.06f);
    const Shape outline = polygon(lidOutline(centre, radius, closed));
    items.push_back({outline, Look{lid}.as(Finish::Gloss).rimmed(eyeRim).in(Only::New)});
    items.push_back({outline, Look{classicBody}.as(Finish::Flat).rimmed(eyeRim).in(Only::Old)});
    const float crease = closed < 1 ? closed : 0.55f;
    items.push_back({polyline(lidEdge(centre, radius * 0.96f, crease), lash), flatInk(eyeRim)});
}

CellDef lidCell(std::string name, int pixels, float radius, float closed, float lash, float weight)
{
    const Vec2 c{pixels / 2.0f, pixels / 2.0f};
    std::vector<Item> items;
    addLid(items, c, radius, closed, lash);
    setWeight(items, weight);
    return creatureCell(std::move(name), pixels, pixels, std::move(items));
}

} // namespace

std::vector<PictureDef> classicEyePictures()
{
    std::vector<PictureDef> pictures;
    for (const EyeSize& size : eyeSizes) {
        const float half = size.pixels / 2.0f;
        std::vector<Item> items;
        addEyeWhite(items, {half, half}, half - roomForRim(size.weight));
        setWeight(items, size.weight);
        pictures.push_back(singleCellPicture(size.map, size.pixels, size.pixels, std::move(items)));
    }
    // The classic pupil is never turned, so its spark sits up and to the left.
    const float half = pupilPixels / 2.0f;
    std::vector<Item> pupil;
    addPupil(pupil, {half, half}, half - 1, {-0.36f, -0.4f});
    setWeight(pupil, pupilWeight);
    pictures.push_back(singleCellPicture("pupil", pupilPixels, pupilPixels, std::move(pupil)));
    return pictures;
}

PictureDef classicLidPicture()
{
    const float radius = classicLidPixels / 2.0f - roomForRim(classicLidWeight) + 0.3f;
    std::vector<CellDef> cells;
    for (std::size_t i = 0; i < std::size(lidClosure); ++i)
        cells.push_back(lidCell("gooblink" + std::to_string(i + 1), classicLidPixels, radius, lidClosure[i], 4.5f,
                                classicLidWeight));
    const int columns = static_cast<int>(cells.size());
    return sheetPicture("gooblink", classicLidPixels, columns, std::move(cells));
}

std::vector<CellDef> lookEyeCells()
{
    const Vec2 c{eyeCell / 2.0f, eyeCell / 2.0f};
    std::vector<Item> eye;
    addEyeWhite(eye, c, eyeRadius);
    setWeight(eye, lookWeight);
    // The game turns the pupils 45 degrees anticlockwise, which brings a spark drawn at
    // the top round to the upper left.
    std::vector<Item> pupil;
    addPupil(pupil, {pupilCell / 2.0f, pupilCell / 2.0f}, pupilRadius, {0, -0.55f});
    std::vector<CellDef> cells = {creatureCell("gooeyes", eyeCell, eyeCell, std::move(eye)),
                                  creatureCell("goopupils", pupilCell, pupilCell, std::move(pupil))};
    for (std::size_t i = 0; i < std::size(lidClosure); ++i)
        cells.push_back(
            lidCell("eyelid" + std::to_string(i + 1), eyeCell, eyeRadius + 0.6f, lidClosure[i], 1.8f, lookWeight));
    return cells;
}

} // namespace art::goo
