#pragma once
// A rectangle of the world in world units; y grows downward, so top is the smaller y.

struct WorldRect {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};
