#include "platform/image_limits.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureSizeAcceptable, AtAndAroundTheLimits)
{
    struct Case {
        long long width, height;
        bool acceptable;
    } cases[] = {
        {1, 1, true},         {0, 5, false},           {5, 0, false},
        {-1, 5, false},       {16384, 4096, true}, // exactly the pixel limit
        {16384, 4097, false},                      // one row over it
        {4096, 16384, true},  {16385, 1, false},       {1, 16385, false},
        {8192, 8192, true},   {100000, 100000, false}, {1LL << 40, 1LL << 40, false}, // a product that would overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureSizeAcceptable(c.width, c.height), c.acceptable) << c.width << " x " << c.height;
}

} // namespace
