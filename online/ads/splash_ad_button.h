#pragma once
// One clickable region of an advertisement picture, in picture pixels.
#include <string>

struct SplashAdButton {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // left, top, right, bottom
    bool continues = true;              // false: the region opens its link
    std::string url;                    // a checked link, or empty
};
