// The goo's pictures: every map, cell and animation its drawing asks for, loaded
// without any level asking, drawn to the measures its drawing places them by, and in
// greys where the game tints them with the goo's colour.
#include "content/tool/catalogue.h"
#include "content/tool/definitions_xml.h"
#include "content/tool/entitydefs_xml.h"
#include "content/tool/goo_art.h"
#include "content/tool/imagemaps_xml.h"
#include "tests/content/written_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace art;

namespace {

constexpr float pi = 3.14159265f;

const PictureDef& picture(const std::vector<PictureDef>& pictures, const std::string& name)
{
    for (const PictureDef& p : pictures)
        if (p.name == name)
            return p;
    ADD_FAILURE() << "no picture " << name;
    return pictures.front();
}

const CellDef& cell(const PictureDef& picture, const std::string& name)
{
    for (const CellDef& c : picture.cells)
        if (c.name == name)
            return c;
    ADD_FAILURE() << picture.name << " has no cell " << name;
    return picture.cells.front();
}

// The straight colour of a pixel of a cell, in cell coordinates.
Rgba at(const Canvas& canvas, const CellDef& c, Vec2 p)
{
    return unpremultiply(canvas.at(c.x1 + static_cast<int>(std::floor(p.x)), c.y1 + static_cast<int>(std::floor(p.y))));
}

Vec2 middle(const CellDef& c)
{
    return {(c.x2 - c.x1) / 2.0f, (c.y2 - c.y1) / 2.0f};
}

Vec2 direction(float degrees)
{
    return {std::cos(degrees * pi / 180), std::sin(degrees * pi / 180)};
}

} // namespace

// None of these is asked for by a level's preload, so each must be loaded from the start.
TEST(GooArt, HoldsEveryPictureCellAndAnimationTheGooDraws)
{
    const Catalogue content = contentCatalogue();
    const written::Maps maps = written::readMaps(xmlscan::scan(imageMapsXml(content.pictures)));
    const auto animations = written::readAnimations(xmlscan::scan(animationDefsXml(content.animations)));
    const std::optional<std::string> entities = entityDefsXml(content.entities, content.pictures, content.animations);
    const xmlscan::Document kinds = xmlscan::scan(entities.value_or(""));
    std::string gooMap;
    for (const xmlscan::Element* def : kinds.children(0, "entitydef"))
        if (def->attributes.at("name") == "greygoo")
            gooMap = def->attributes.at("imagemap");
    ASSERT_FALSE(gooMap.empty()) << "the classic look draws the goo's own picture";

    const auto loadedFromTheStart = [&](const std::string& map) {
        ASSERT_EQ(maps.byName.count(map), 1u) << map;
        EXPECT_EQ(maps.byName.at(map).attributes.at("alwaysneeded"), "true") << map;
        EXPECT_FALSE(maps.byName.at(map).cells.empty()) << map;
    };
    loadedFromTheStart(gooMap);
    for (const char* map :
         {"eyeball", "eyeballm1", "eyeballm2", "eyeballm3", "pupil", "reticle", "arrow", "policelight"})
        loadedFromTheStart(map);
    for (const char* name : {"goohead", "gooeyes", "goopupils", "shadowcircle1"}) {
        ASSERT_EQ(maps.namedCells.count(name), 1u) << name;
        loadedFromTheStart(maps.namedCells.at(name).map);
    }
    struct Played {
        const char* name;
        bool looping;
    };
    for (const Played p : {Played{"newgoo", true}, Played{"eyelid", false}, Played{"eyeblink", false}}) {
        ASSERT_EQ(animations.count(p.name), 1u) << p.name;
        const written::Animation& a = animations.at(p.name);
        EXPECT_EQ(a.looping, p.looping) << p.name;
        ASSERT_FALSE(a.cells.empty()) << p.name;
        for (const std::string& frame : a.cells) {
            ASSERT_EQ(maps.namedCells.count(frame), 1u) << p.name << " plays " << frame;
            loadedFromTheStart(maps.namedCells.at(frame).map);
        }
    }
    // The classic eye picks the smallest picture at least as wide as it is shown, from a
    // list running largest first; each is square and half the one before.
    int previous = 0;
    for (const char* map : {"eyeball", "eyeballm1", "eyeballm2", "eyeballm3"}) {
        const int width = std::stoi(maps.byName.at(map).attributes.at("width"));
        EXPECT_EQ(width, std::stoi(maps.byName.at(map).attributes.at("height"))) << map;
        if (previous) {
            EXPECT_EQ(width * 2, previous) << map;
        }
        previous = width;
    }
}

// The new look places its parts by fixed measures: the pupil always sits 12 pixels
// from its eye's centre, the body is 200 across, the shut lid covers the eye.
TEST(GooArt, NewLookPartsMeetTheMeasuresTheGameUses)
{
    const std::vector<PictureDef> pictures = pictureCatalogue();
    const PictureDef& look = picture(pictures, "goolook");
    const PictureDef& body = picture(pictures, "newgoo");
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        const Canvas parts = renderPicture(look, set), bodies = renderPicture(body, set);
        const CellDef& eye = cell(look, "gooeyes");
        const CellDef& shut = cell(look, "eyelid" + std::to_string(std::size(goo::lidClosure)));
        for (float degrees = 0; degrees < 360; degrees += 30) {
            const Vec2 pupilEdge = middle(eye) + direction(degrees) * (goo::pupilReach + goo::pupilRadius);
            const Rgba white = at(parts, eye, pupilEdge);
            EXPECT_GT(white.a, 0.99f) << "a pupil looking at " << degrees << " leaves the eye in " << folderName(set);
            EXPECT_GT(std::min({white.r, white.g, white.b}), 0.7f) << degrees << " in " << folderName(set);
            for (const CellDef& frame : body.cells) {
                EXPECT_GT(at(bodies, frame, middle(frame) + direction(degrees) * (goo::bodyRadius * 0.9f)).a, 0.99f)
                    << frame.name << " at " << degrees << " in " << folderName(set);
                EXPECT_EQ(at(bodies, frame, middle(frame) + direction(degrees) * (goo::bodyRadius * 1.13f)).a, 0.0f)
                    << frame.name << " at " << degrees << " in " << folderName(set);
            }
        }
        for (int y = 0; y < eye.y2 - eye.y1; ++y)
            for (int x = 0; x < eye.x2 - eye.x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                if (at(parts, eye, p).a > 0.5f) {
                    EXPECT_GT(at(parts, shut, p).a, 0.5f) << "the shut lid leaves " << x << "," << y << " open";
                }
            }
    }
}

// The game multiplies the goo's colour into its body, head and lids: in greys it comes
// out true, and light ones leave room for the tint to show.
TEST(GooArt, TintedPartsAreLightGreys)
{
    constexpr float mostTint = 0.1f, seen = 0.5f, leastLight = 0.55f;
    const std::vector<PictureDef> pictures = pictureCatalogue();
    struct Part {
        const char* map;
        const char* cellPrefix;
    };
    const Part parts[] = {{"greygoo", "greygoo_body"},
                          {"newgoo", "newgoo"},
                          {"goolook", "goohead"},
                          {"goolook", "eyelid"},
                          {"gooblink", "gooblink"}};
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        for (const Part& part : parts) {
            const PictureDef& p = picture(pictures, part.map);
            const Canvas canvas = renderPicture(p, set);
            for (const CellDef& c : p.cells) {
                if (c.name.rfind(part.cellPrefix, 0) != 0)
                    continue;
                float worstTint = 0, light = 0, count = 0;
                for (int y = c.y1; y < c.y2; ++y)
                    for (int x = c.x1; x < c.x2; ++x) {
                        const Rgba px = unpremultiply(canvas.at(x, y));
                        if (px.a < seen)
                            continue;
                        worstTint = std::max(worstTint, std::max({px.r, px.g, px.b}) - std::min({px.r, px.g, px.b}));
                        light += (px.r + px.g + px.b) / 3;
                        ++count;
                    }
                ASSERT_GT(count, 0) << c.name;
                EXPECT_LE(worstTint, mostTint) << c.name << " in " << folderName(set);
                EXPECT_GE(light / count, leastLight) << c.name << " in " << folderName(set);
            }
        }
    }
}

// The corner mark is turned onto the other corners, the arrow towards the prey: each
// must be drawn the way round the game turns it from.
TEST(GooArt, MarksPointTheWayTheGameTurnsThem)
{
    struct Case {
        const char* map;
        float x, y;
        bool solid;
        const char* why;
    };
    const Case cases[] = {
        {"reticle", 13, 22, true, "the corner mark runs down the target's left side"},
        {"reticle", 22, 13, true, "and along its top"},
        {"reticle", 22, 22, false, "and leaves the target itself clear"},
        {"arrow", 54, 24, true, "the arrow's point is on the right"},
        {"arrow", 54, 8, false, "and it narrows to it"},
        {"arrow", 10, 24, true, "its shaft trails to the left"},
        {"arrow", 10, 8, false, "and is narrow"},
        {"policelight", 32, 32, true, "the light shines in the middle"},
        {"policelight", 1, 1, false, "and fades out before the corners"},
    };
    const std::vector<PictureDef> pictures = pictureCatalogue();
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        for (const Case& c : cases) {
            const PictureDef& p = picture(pictures, c.map);
            const float alpha = at(renderPicture(p, set), p.cells.front(), {c.x, c.y}).a;
            if (c.solid) {
                EXPECT_GT(alpha, 0.6f) << c.map << " in " << folderName(set) << ": " << c.why;
            } else {
                EXPECT_LT(alpha, 0.05f) << c.map << " in " << folderName(set) << ": " << c.why;
            }
        }
    }
}

// A blink is played forth and back: each frame shuts the lid further up to the shut
// one, which is shown once, and the way back retraces the way in.
TEST(GooArt, BlinksShutTheLidStepByStepAndOpenItTheSameWay)
{
    const Catalogue content = contentCatalogue();
    const written::Maps maps = written::readMaps(xmlscan::scan(imageMapsXml(content.pictures)));
    const auto animations = written::readAnimations(xmlscan::scan(animationDefsXml(content.animations)));
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        for (const char* blink : {"eyelid", "eyeblink"}) {
            ASSERT_EQ(animations.count(blink), 1u) << blink;
            const std::vector<std::string>& frames = animations.at(blink).cells;
            ASSERT_GE(frames.size(), 5u) << blink << " is too quick to read as a blink";
            ASSERT_EQ(frames.size() % 2, 1u) << blink;
            std::vector<float> covered;
            for (const std::string& frame : frames) {
                const PictureDef& p = picture(content.pictures, maps.namedCells.at(frame).map);
                const CellDef& c = cell(p, frame);
                const Canvas canvas = renderPicture(p, set);
                float ink = 0;
                for (int y = c.y1; y < c.y2; ++y)
                    for (int x = c.x1; x < c.x2; ++x)
                        ink += canvas.at(x, y).a;
                covered.push_back(ink);
            }
            const std::size_t shut = frames.size() / 2;
            for (std::size_t i = 0; i < shut; ++i) {
                EXPECT_LT(covered[i], covered[i + 1]) << blink << " frame " << i << " in " << folderName(set);
                EXPECT_EQ(frames[i], frames[frames.size() - 1 - i]) << blink << " frame " << i;
            }
            EXPECT_GT(covered.front(), 0) << blink << " starts with an empty frame in " << folderName(set);
        }
    }
}

// The body's frames are the steps of one slow wobble: each differs from the one before,
// the last from the first too, since the animation loops.
TEST(GooArt, BodyWobblesInEveryFrame)
{
    const std::vector<PictureDef> pictures = pictureCatalogue();
    const PictureDef& body = picture(pictures, "newgoo");
    ASSERT_GE(body.cells.size(), 3u);
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        const Canvas canvas = renderPicture(body, set);
        for (std::size_t i = 0; i < body.cells.size(); ++i) {
            const CellDef& a = body.cells[i];
            const CellDef& b = body.cells[(i + 1) % body.cells.size()];
            int moved = 0;
            for (int y = 0; y < a.y2 - a.y1; ++y)
                for (int x = 0; x < a.x2 - a.x1; ++x)
                    moved += std::abs(canvas.at(a.x1 + x, a.y1 + y).a - canvas.at(b.x1 + x, b.y1 + y).a) > 0.5f;
            EXPECT_GT(moved, 50) << a.name << " to " << b.name << " in " << folderName(set);
        }
    }
}

// The game lays the shadow on faintly under the new look, so its picture is black: as
// dark as it can be in the middle, never darker further out, and gone before the
// edge of its cell, most of it a fade.
TEST(GooArt, ShadowIsDarkestInTheMiddleAndFadesOutBeforeItsEdge)
{
    const std::vector<PictureDef> pictures = pictureCatalogue();
    const PictureDef& look = picture(pictures, "goolook");
    const CellDef& shadow = cell(look, "shadowcircle1");
    const Canvas canvas = renderPicture(look, ArtSet::New);
    const float half = (shadow.x2 - shadow.x1) / 2.0f;
    EXPECT_GT(at(canvas, shadow, middle(shadow)).a, 0.95f);
    for (float degrees = 0; degrees < 360; degrees += 45) {
        float previous = 1;
        for (float r = 0; r < half; r += 1) {
            const float alpha = at(canvas, shadow, middle(shadow) + direction(degrees) * r).a;
            EXPECT_LE(alpha, previous + 0.02f) << "darker further out at " << degrees << ", " << r;
            previous = alpha;
        }
        EXPECT_LT(at(canvas, shadow, middle(shadow) + direction(degrees) * (half - 1)).a, 0.02f) << degrees;
    }
    int inked = 0, faded = 0;
    for (int y = shadow.y1; y < shadow.y2; ++y)
        for (int x = shadow.x1; x < shadow.x2; ++x) {
            const Rgba px = unpremultiply(canvas.at(x, y));
            if (px.a < 0.02f)
                continue;
            ++inked;
            faded += px.a < 0.9f;
            EXPECT_LT(std::max({px.r, px.g, px.b}), 0.05f) << "the shadow is tinted at " << x << "," << y;
        }
    EXPECT_GT(faded * 2, inked) << "the shadow is mostly a hard disc";
}
