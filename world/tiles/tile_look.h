#pragma once
// How one cell of a layer shows its tile: mirrored, turned and tinted.
struct TileLook {
    bool flipX = false;
    bool flipY = false;
    float angle = 0.0f; // degrees
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Neither mirrored, turned nor tinted, so a whole layer of it can be drawn as one
    // repeated picture.
    bool isPlain() const;
};
