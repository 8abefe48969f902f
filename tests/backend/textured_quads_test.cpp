// The geometry of wrapped draws, apart from any renderer: clipping to the visible area
// and how many pieces a repeating draw becomes.
#include "backend/textured_quads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const VisibleArea kArea{0, 0, 100, 100};

// Attributes that are affine in the position, as a draw's are: clipping must keep them so.
TexturedCorner cornerAt(float x, float y)
{
    return {x, y, 0.01f * x + 0.002f * y + 0.3f, 0.5f - 0.004f * y, 2.0f * x, 255.0f - y, 0.5f * x + y, 128.0f};
}

float shoelaceArea(const TexturedPolygon& p)
{
    double twice = 0;
    for (int i = 0; i < p.count; ++i) {
        const TexturedCorner& a = p.corner[i];
        const TexturedCorner& b = p.corner[(i + 1) % p.count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(std::fabs(twice) / 2);
}

SDL_Vertex vertexAt(float x, float y, float u, float v)
{
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

// A quad from (left, top) to (right, bottom) showing `across` x `down` copies of the texture.
struct Quad {
    SDL_Vertex corners[4];
    Quad(float left, float top, float right, float bottom, float across, float down)
        : corners{vertexAt(left, top, 0, 0), vertexAt(right, top, across, 0), vertexAt(left, bottom, 0, down),
                  vertexAt(right, bottom, across, down)}
    {
    }
};

const int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

long piecesOf(const Quad& quad, const VisibleArea& visible, bool* fitted = nullptr, long budget = kMaxTexturePieces)
{
    TexturePieces pieces;
    const bool ok = cutIntoPieces(quad.corners, kQuadIndices, 6, TextureWrap::Repeat, visible, budget, pieces);
    if (fitted)
        *fitted = ok;
    return pieces.count;
}

} // namespace

TEST(TexturedQuads, ClipToAreaKeepsExactlyTheVisiblePart)
{
    struct Case {
        const char* name;
        TexturedCorner a, b, c;
        int corners;
        float area;
    };
    const Case cases[] = {
        {"inside", cornerAt(10, 10), cornerAt(60, 10), cornerAt(10, 60), 3, 1250},
        {"outside", cornerAt(150, 0), cornerAt(200, 0), cornerAt(150, 50), 0, 0},
        {"across two sides", cornerAt(50, 10), cornerAt(150, 10), cornerAt(50, 110), 5, 3700},
        {"over the whole area", cornerAt(-100, -100), cornerAt(400, -100), cornerAt(-100, 400), 4, 10000},
        {"turned over a corner", cornerAt(-50, 50), cornerAt(50, -50), cornerAt(50, 50), 4, 2500},
        {"touching a side only", cornerAt(100, 10), cornerAt(150, 10), cornerAt(100, 60), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturedPolygon triangle;
        triangle.add(c.a);
        triangle.add(c.b);
        triangle.add(c.c);
        const TexturedPolygon clipped = clipToArea(triangle, kArea);
        EXPECT_EQ(clipped.count, c.corners);
        EXPECT_NEAR(shoelaceArea(clipped), c.area, 0.01f);
        for (int i = 0; i < clipped.count; ++i) {
            const TexturedCorner& got = clipped.corner[i];
            SCOPED_TRACE(testing::Message() << "corner " << got.x << ", " << got.y);
            EXPECT_GE(got.x, kArea.left);
            EXPECT_LE(got.x, kArea.right);
            EXPECT_GE(got.y, kArea.top);
            EXPECT_LE(got.y, kArea.bottom);
            const TexturedCorner want = cornerAt(got.x, got.y);
            EXPECT_NEAR(got.u, want.u, 1e-5f);
            EXPECT_NEAR(got.v, want.v, 1e-5f);
            EXPECT_NEAR(got.r, want.r, 1e-3f);
            EXPECT_NEAR(got.g, want.g, 1e-3f);
            EXPECT_NEAR(got.b, want.b, 1e-3f);
            EXPECT_NEAR(got.a, want.a, 1e-3f);
        }
    }
    TexturedPolygon triangle;
    triangle.add(cornerAt(10, 10));
    triangle.add(cornerAt(60, 10));
    triangle.add(cornerAt(10, 60));
    EXPECT_EQ(clipToArea(triangle, VisibleArea{50, 50, 50, 80}).count, 0); // an empty area shows nothing
}

// A screen-filling layer of 128 x 128 tiles: each triangle of the quad holds the tiles
// on its side of the diagonal whole and the 128 tiles on the diagonal halved.
TEST(TexturedQuads, PiecesFollowWhatIsVisibleNotTheRepeatCount)
{
    const VisibleArea screen{0, 0, 256, 256};
    const long fullScreen = 2 * (127 * 128 / 2 + 128);
    EXPECT_EQ(piecesOf(Quad(0, 0, 256, 256, 128, 128), screen), fullScreen);
    // The same tiles and diagonal, the layer reaching 100 times as far beyond every side.
    EXPECT_EQ(piecesOf(Quad(-25600, -25600, 25856, 25856, 201 * 128, 201 * 128), screen), fullScreen);
    // A clip rectangle narrows what is cut: 20 x 10 tiles.
    EXPECT_EQ(piecesOf(Quad(0, 0, 256, 256, 128, 128), VisibleArea{10, 20, 50, 40}), 20 * 10);
}

TEST(TexturedQuads, TooManyVisiblePiecesStopAtTheBudget)
{
    bool fitted = true;
    const long count = piecesOf(Quad(0, 0, 256, 256, 128, 128), VisibleArea{0, 0, 256, 256}, &fitted, 1000);
    EXPECT_FALSE(fitted);
    EXPECT_EQ(count, 1000);
    // Absurd repeat counts end as soon as the budget is spent, whatever they ask for.
    fitted = true;
    EXPECT_EQ(piecesOf(Quad(0, 0, 256, 256, 1e9f, 1e9f), VisibleArea{0, 0, 256, 256}, &fitted), kMaxTexturePieces);
    EXPECT_FALSE(fitted);
    // Nothing visible, nothing cut.
    EXPECT_EQ(piecesOf(Quad(300, 300, 400, 400, 1e9f, 1e9f), VisibleArea{0, 0, 256, 256}, &fitted), 0);
    EXPECT_TRUE(fitted);
}
