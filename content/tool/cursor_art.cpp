#include "content/tool/catalogue.h"

namespace art {

namespace {

const Rgba pointerWhite = hex(0xf7f9fc);
const Rgba pointerInk = hex(0x222a36);
const Rgba cuffTeal = hex(0x4cc3d9);

// The arrow's left edge and tip sit one outline width in, so that the outline
// itself runs along column 0 and covers the pointer's pixel in either set.
Item arrowFor(ArtSet set)
{
    const float w = rimWidth(set);
    const Vec2 tip{w, w - 0.2f};
    std::vector<Vec2> outline = {{0, 0},         {0, 17.5f},    {4.3f, 13.6f}, {7.6f, 20.6f},
                                 {10.6f, 19.2f}, {7.4f, 12.4f}, {13.0f, 12.4f}};
    for (Vec2& p : outline)
        p = p + tip;
    return {polygon(outline, 0.4f),
            Look{pointerWhite}.rimmed(pointerInk).shadowed().in(set == ArtSet::New ? Only::New : Only::Old)};
}

} // namespace

PictureDef mouseArrow()
{
    return singleCellPicture("mousearrow", 32, 32, {arrowFor(ArtSet::New), arrowFor(ArtSet::Old)});
}

PictureDef mouseHand()
{
    // A cartoon glove pointing up, the index finger's tip on (12, 1).
    const Shape glove = unite({
        polyline({{12.5f, 4.6f}, {12.5f, 17}}, 6.2f), // index finger
        roundRect({17.2f, 21.4f}, 7.6f, 6.4f, 4.2f),  // palm
        circle({17.6f, 15.9f}, 2.9f),                 // folded fingers
        circle({21.2f, 16.6f}, 2.7f), circle({24.0f, 18.4f}, 2.3f),
        polyline({{9.6f, 22.4f}, {5.4f, 17.6f}}, 5.0f), // thumb
    });
    const Look crease = Look{withAlpha(pointerInk, 0.55f)}.as(Finish::Flat).bare();
    return singleCellPicture("mousehand", 32, 32,
                             {
                                 {glove, Look{pointerWhite}.rimmed(pointerInk).shadowed()},
                                 {polyline({{19.4f, 15.4f}, {19.4f, 18.6f}}, 0.9f), crease},
                                 {polyline({{22.8f, 16.8f}, {22.6f, 19.4f}}, 0.9f), crease},
                                 {polyline({{15.6f, 16.0f}, {15.6f, 19.0f}}, 0.9f), crease},
                                 {roundRect({17.4f, 28.6f}, 6.6f, 2.2f, 1.6f), Look{cuffTeal}.rimmed(pointerInk)},
                             });
}

PictureDef mouseCaret()
{
    // An I-beam centred on pixel (7, 6); a light halo keeps it visible on dark art.
    const float t = 1.4f;
    const Shape beam = unite({
        polyline({{7.5f, 2.0f}, {7.5f, 11.0f}}, t),
        polyline({{4.9f, 1.2f}, {6.5f, 1.2f}, {7.5f, 2.1f}, {8.5f, 1.2f}, {10.1f, 1.2f}}, t),
        polyline({{4.9f, 11.8f}, {6.5f, 11.8f}, {7.5f, 10.9f}, {8.5f, 11.8f}, {10.1f, 11.8f}}, t),
    });
    return singleCellPicture("mousecarret", 16, 16,
                             {{beam, Look{pointerInk}.as(Finish::Flat).rimmed(hex(0xffffff, 0.9f))}});
}

} // namespace art
