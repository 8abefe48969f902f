#include "content/tool/eyes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace art;

// The pupil is the darkest ink of an eye (its rim is a lighter slate); wherever the
// eye looks, the pupil stays on the white and leans that way.
TEST(Eyes, PupilLeansTowardsTheLookAndStaysInsideTheWhite)
{
    const Vec2 looks[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0.7f, -0.7f}};
    for (Vec2 look : looks) {
        std::vector<Item> items;
        addEye(items, {{16, 16}, 8, look});
        Canvas canvas(32, 32);
        drawItems(wholeCanvas(canvas), items, ArtSet::New);
        Vec2 sum;
        float count = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const Rgba c = unpremultiply(canvas.at(x, y));
                if (c.a < 0.99f || c.r > 0.14f)
                    continue;
                const Vec2 p{x + 0.5f - 16, y + 0.5f - 16};
                EXPECT_LT(length(p), 8.0f) << look.x << "," << look.y;
                sum = sum + p;
                ++count;
            }
        }
        ASSERT_GT(count, 0) << look.x << "," << look.y;
        const Vec2 centroid = sum * (1 / count);
        if (length(look) == 0) {
            EXPECT_LT(length(centroid), 1.0f);
        } else {
            EXPECT_GT(dot(centroid, look), 2.0f) << look.x << "," << look.y;
        }
    }
}
