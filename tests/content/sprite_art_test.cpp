// Pictures the game draws as sprites, turned and scaled about their middles: the kinds
// of thing, the goo's parts and the marks over the world.
#include "content/tool/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace art;

namespace {

// The pictures of every kind's look, and those the goo and the marks are drawn from.
std::set<std::string> spritePictures(const Catalogue& content)
{
    std::set<std::string> maps = {"greygoo",  "eyeball", "eyeballm1", "eyeballm2", "eyeballm3", "pupil",
                                  "gooblink", "newgoo",  "goolook",   "reticle",   "arrow",     "policelight"};
    std::set<std::string> cells;
    for (const EntityDefinition& d : content.entities) {
        if (!d.look.imageMap.empty())
            maps.insert(d.look.imageMap);
        for (const AnimationDefinition& a : content.animations)
            if (a.name == d.look.animation)
                for (const AnimationFrame& f : a.frames)
                    cells.insert(f.cell);
    }
    for (const PictureDef& p : content.pictures)
        for (const CellDef& c : p.cells)
            if (cells.count(c.name))
                maps.insert(p.name);
    return maps;
}

} // namespace

// A sprite cut off at its cell's edge shows a hard straight line wherever it is drawn;
// at most the faint tail of a soft shadow may reach the edge.
TEST(SpriteArt, EverySpriteStaysClearOfItsCellsEdges)
{
    constexpr float faintest = 0.05f;
    const Catalogue content = contentCatalogue();
    const std::set<std::string> sprites = spritePictures(content);
    ASSERT_GT(sprites.size(), 12u) << "the kinds' pictures were not found";
    for (const PictureDef& picture : content.pictures) {
        if (!sprites.count(picture.name))
            continue;
        for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
            const Canvas canvas = renderPicture(picture, set);
            for (const CellDef& c : picture.cells) {
                float edge = 0;
                for (int x = c.x1; x < c.x2; ++x)
                    edge = std::max({edge, canvas.at(x, c.y1).a, canvas.at(x, c.y2 - 1).a});
                for (int y = c.y1; y < c.y2; ++y)
                    edge = std::max({edge, canvas.at(c.x1, y).a, canvas.at(c.x2 - 1, y).a});
                EXPECT_LE(edge, faintest) << picture.name << " " << c.name << " in " << folderName(set);
            }
        }
    }
}

// An animation's frames are drawn at one width; frames of different sizes would make
// the thing jump and swell as it plays.
TEST(SpriteArt, AnimationFramesShareOneSize)
{
    const Catalogue content = contentCatalogue();
    for (const AnimationDefinition& animation : content.animations) {
        std::set<std::pair<int, int>> sizes;
        for (const AnimationFrame& frame : animation.frames)
            for (const PictureDef& p : content.pictures)
                for (const CellDef& c : p.cells)
                    if (c.name == frame.cell)
                        sizes.insert({c.x2 - c.x1, c.y2 - c.y1});
        EXPECT_EQ(sizes.size(), 1u) << animation.name;
    }
}
